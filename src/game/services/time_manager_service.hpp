#pragma once

#include "engine/core/event.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/routine_runner.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Client {

/// Takes the time from a web server once, so that setting the device's clock earns no offline reward, and carries it
/// on with the game's own time. A key is a time stamp: Unix milliseconds as decimal text, or empty for none.
class TimeManagerService {
public:
    using Span = std::chrono::milliseconds;
    using Moment = std::chrono::sys_time<Span>;

    TimeManagerService(SharedData& data, IRoutineRunner& routineRunner);

    /// Stays false for the whole run when the server gave no readable date.
    bool IsNetTimeGot = false;

    /// Raised every scaled second once the time is known, just before the clock moves on.
    Event<> SecondUpdate;

    Moment NetTime() const { return _netTime; }

    void SaveWithNetTime(std::string& key, Span add) const { key = ToStrCurrentTime(add); }
    static void AddTimeToExistTimer(std::string& key, Span add);

    /// The time since the stamp; zero for one in the future.
    Span GetTime(const std::string& key) const;
    bool IsNetTimeMoreThanSavedValue(const std::string& key) const { return _netTime >= LoadDateTimeOffset(key); }

    /// The device's time for a key that holds no stamp.
    static Moment LoadDateTimeOffset(const std::string& key);

    /// Reads exactly the form "Thu, 01 Jan 1970 00:00:01 GMT".
    static std::optional<Moment> ParseHttpDate(std::string_view text);

private:
    Task<> RequestAndTick(std::string url);
    std::string ToStrCurrentTime(Span add) const;

    Moment _netTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
};

} // namespace Client
