/*
 * Checks a clock that takes its start from the Date header of a web answer and then runs on with
 * game time. The parser is tested alone; the rest goes through a real request to a local server.
 * The fixture's Ask starts a service and steps the game until the time is known or no routine is
 * left.
 */
#include "game/services/time_manager_service.hpp"

#include "engine/platform/application.hpp"
#include "support/loopback_server.hpp"
#include "support/workbench.hpp"

#include <thread>

namespace Testing {
namespace {

using namespace Client;

using namespace std::chrono_literals;
using Moment = TimeManagerService::Moment;

class NetworkTime : public Workbench {
protected:
    /// Asks that address, and plays on until the time is known or the service has given up.
    TimeManagerService& Ask(const std::string& url) {
        Application::Get().TimeUrl = url;
        // Replaces the service of an earlier call, so a reference returned before is no longer
        // valid.
        _service.emplace(Shared, static_cast<IRoutineRunner&>(*this));
        for (int tries = 0; tries < 10'000 && !_service->IsNetTimeGot && Scheduler::Get().RoutineCount() > 0; ++tries) {
            // The answer arrives in real time, which game steps alone do not let pass.
            std::this_thread::sleep_for(1ms);
            Run.Step();
        }
        return *_service;
    }

private:
    std::optional<TimeManagerService> _service;
};

TEST(HttpDate, OnlyTheExactFormIsRead) {
    EXPECT_EQ(TimeManagerService::ParseHttpDate("Thu, 01 Jan 1970 00:00:01 GMT"), Moment{1s});
    EXPECT_EQ(TimeManagerService::ParseHttpDate("Thu, 29 Feb 2024 08:09:59 GMT"), Moment{1'709'194'199s});
    // Several of these are wrong in one place only: 1 May 1970 was a Friday, so just the month
    // name fails, and 1 January 1970 was a Thursday, so just the weekday does.
    for (const char* text :
         {"Thu, 01 Jan 1970 00:00:01", "Don, 01 Jan 1970 00:00:01 GMT", "Fri, 01 Mai 1970 00:00:01 GMT",
          "Fri, 01 Jan 1970 00:00:01 GMT", "Wed, 29 Feb 2023 00:00:01 GMT", "Thu, 01 Jan 1970 24:00:00 GMT",
          "Thu, -1 Jan 1970 00:00:01 GMT", ""}) {
        EXPECT_FALSE(TimeManagerService::ParseHttpDate(text)) << text;
    }
}

TEST_F(NetworkTime, RunsOnWithTheGamesClockAndMeasuresFromStamps) {
    // A date counts even when the status is an error such as 503.
    const LoopbackServer server{HttpAnswer{503, "Thu, 01 Jan 1970 00:01:00 GMT"}};
    TimeManagerService& time = Ask(server.Url());
    ASSERT_TRUE(time.IsNetTimeGot);
    std::vector<Moment> ticks;
    time.SecondUpdate.Add(&World, [&] { ticks.push_back(time.NetTime()); });
    Run.Wait(2.5f);
    Time::SetScale(0);
    Run.Wait(3);
    // Listeners run before the second is added, so the two ticks read 60 and 61 and the clock then
    // stands at 62. At time scale 0 it does not move on.
    EXPECT_EQ(ticks, (std::vector{Moment{60s}, Moment{61s}}));

    std::string stamp;
    // 62000 less 1500 milliseconds gives the stamp 60500.
    time.SaveWithNetTime(stamp, -1500ms);
    EXPECT_EQ(stamp, "60500");
    EXPECT_EQ(time.GetTime(stamp), 1500ms);
    EXPECT_EQ(time.GetTime("-1000"), 63s);
    // A stamp ahead of the clock, if only by a millisecond, and one that is no whole number both
    // count as no time passed.
    for (const char* future : {"62001", "", "12x", "1.5", "99999999999999999999999"}) {
        EXPECT_EQ(time.GetTime(future), 0s) << future;
    }
    EXPECT_GT(time.GetTime("-99999999999999999999999"), 24h * 365);
}

TEST_F(NetworkTime, StaysUnknownWithoutAReadableDateAndOnlyNoAnswerIsAnError) {
    for (const std::optional<std::string>& date : std::vector<std::optional<std::string>>{std::nullopt, "", "noon"}) {
        const LoopbackServer server{HttpAnswer{200, date}};
        EXPECT_FALSE(Ask(server.Url()).IsNetTimeGot);
    }
    Run.Log.Expect("NETWORK ERROR");
    // The server is a temporary that ends with this statement, so nobody answers at the address it
    // leaves behind.
    const std::string closed = LoopbackServer{HttpAnswer{}}.Url();
    EXPECT_FALSE(Ask(closed).IsNetTimeGot);
    EXPECT_EQ(Run.Log.Count("NETWORK ERROR"), 1);
}

} // namespace
} // namespace Testing
