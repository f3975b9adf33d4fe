/*
 * Asks a server for the date once and counts on from it. The constructor starts RequestAndTick,
 * which polls the request, parses its date header and then adds a second at a time to _netTime.
 * The other methods compare that clock with stamps saved as text. Until the date arrives the clock
 * stands at year 1, so GetTime gives zero for any later stamp.
 */
#include "game/services/time_manager_service.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/http.hpp"
#include "game/data/settings.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace Client {
namespace {

using namespace std::chrono;

/// About 30,000 years: far beyond any real stamp, and far from overflowing a difference.
constexpr int64_t kFarthestStamp = 1'000'000'000'000'000;

std::string Stamp(TimeManagerService::Moment moment) {
    return std::to_string(moment.time_since_epoch().count());
}

/// The index of a name, or the count when it is not among them.
template <size_t Count>
unsigned IndexOf(const std::array<std::string_view, Count>& names, std::string_view name) {
    return static_cast<unsigned>(std::ranges::find(names, name) - names.begin());
}

} // namespace

TimeManagerService::TimeManagerService(SharedData& data, IRoutineRunner& routineRunner) {
    data.PlayerData->IsTimerGot = false;
    routineRunner.StartRoutine(RequestAndTick(Application::Get().TimeUrl.value_or(Settings::Get().TimeUrl)));
}

// The address is taken by value, because the routine goes on after the constructor has returned.
Task<> TimeManagerService::RequestAndTick(std::string url) {
    std::optional<Moment> date;
    {
        // The block ends the request's life before the endless loop below, which would otherwise
        // hold it.
        HttpRequest request{url};
        while (!request.IsDone()) {
            co_await Wait::Frames(1);
        }
        if (request.IsConnectionError()) {
            Log::Error("NETWORK ERROR");
            co_return;
        }
        // A missing header becomes an empty text, which fails the shape check and gives no date.
        date = ParseHttpDate(request.Header("date").value_or(""));
    }
    if (!date) {
        co_return;
    }
    _netTime = *date;
    IsNetTimeGot = true;
    for (;;) {
        co_await Wait::Seconds(1.0f);
        SecondUpdate.Raise();
        _netTime += 1s;
    }
}

std::optional<TimeManagerService::Moment> TimeManagerService::ParseHttpDate(std::string_view text) {
    constexpr std::string_view kShape = "???, 00 ??? 0000 00:00:00 GMT";
    constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto fits = [](char letter, char shape) {
        // In the shape '?' takes any character, '0' any digit, and the rest only itself. The
        // lengths must match too, so the fixed offsets below stay in range and number() sees
        // digits only.
        return shape == '?' || (shape == '0' ? letter >= '0' && letter <= '9' : letter == shape);
    };
    if (!std::ranges::equal(text, kShape, fits)) {
        return std::nullopt;
    }
    const auto number = [text](size_t at, size_t digits) { return ParseInteger(text.substr(at, digits)); };
    // "Jan" gives 0 + 1 = 1. An unknown month gives 12 + 1 = 13, which date.ok() refuses.
    const year_month_day date{year{number(12, 4)}, month{IndexOf(kMonths, text.substr(8, 3)) + 1},
                              day{static_cast<unsigned>(number(5, 2))}};
    const hours hour{number(17, 2)};
    const minutes minute{number(20, 2)};
    const seconds second{number(23, 2)};
    // The date is checked first, as the weekday of an invalid one means nothing. An unknown day
    // name gives 7, which no weekday matches, since they run from 0 to 6.
    if (!date.ok() || weekday{date}.c_encoding() != IndexOf(kDays, text.substr(0, 3)) || hour >= 24h ||
        minute >= 60min || second >= 60s) {
        return std::nullopt;
    }
    return sys_days{date} + hour + minute + second;
}

TimeManagerService::Moment TimeManagerService::LoadDateTimeOffset(const std::string& key) {
    int64_t stamp = key.starts_with('-') ? -kFarthestStamp : kFarthestStamp; // Stays when there are too many digits.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), stamp);
    // "12a" stops at the letter and gets the device's time. Twenty nines are read to the end but
    // do not fit, so the preset limit stays.
    if (error == std::errc::invalid_argument || end != key.data() + key.size()) {
        return time_point_cast<Span>(system_clock::now());
    }
    return Moment{Span{std::clamp(stamp, -kFarthestStamp, kFarthestStamp)}};
}

void TimeManagerService::AddTimeToExistTimer(std::string& key, Span add) {
    key = Stamp(LoadDateTimeOffset(key) + add);
}

TimeManagerService::Span TimeManagerService::GetTime(const std::string& key) const {
    // With the clock at 5000, a stamp of 2000 gives 3000 and one of 8000 gives zero.
    return std::max(_netTime - LoadDateTimeOffset(key), Span::zero());
}

std::string TimeManagerService::ToStrCurrentTime(Span add) const {
    return Stamp(_netTime + add);
}

} // namespace Client
