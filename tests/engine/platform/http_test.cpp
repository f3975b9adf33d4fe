/*
 * Sends requests to small servers on the same machine and polls them until they are done or a time
 * limit passes. The tests separate an answer of any status from a failed connection, and check
 * that a request can be left while it is still waiting.
 */
#include "engine/platform/http.hpp"
#include "support/loopback_server.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Testing::HttpAnswer;
using Testing::LoopbackServer;
using WallClock = std::chrono::steady_clock;

bool FinishesWithin(HttpRequest& request, WallClock::duration limit) {
    const auto end = WallClock::now() + limit;
    while (!request.IsDone() && WallClock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more, so a request that finished during the last sleep still counts.
    return request.IsDone();
}

TEST(Http, AnyStatusIsAnAnswerWithItsHeaders) {
    const std::string date = "Thu, 01 Jan 1970 00:00:01 GMT";
    // A redirect is reported as it came, not as a connection error. The last two answers differ in
    // having an empty date and none at all, and Header must tell them apart.
    for (const HttpAnswer& answer : {HttpAnswer{200, date}, {503, date}, {301, date}, {200, ""}, {200, std::nullopt}}) {
        const LoopbackServer server{answer};
        HttpRequest request{server.Url()};
        ASSERT_TRUE(FinishesWithin(request, 10s));
        EXPECT_FALSE(request.IsConnectionError()) << answer.Status;
        EXPECT_EQ(request.Header("dAtE"), answer.Date);
    }
}

TEST(Http, WhatIsNotAWebServerIsAConnectionError) {
    // The temporary server ends with this statement, leaving an address where nobody listens.
    const std::string closedPort = LoopbackServer{LoopbackServer::kNeverAnswers}.Url();
    const LoopbackServer plain{HttpAnswer{}};
    const LoopbackServer mute{LoopbackServer::kNeverAnswers};
    // Were other protocols allowed, the mute server would keep the request waiting.
    for (const std::string& url :
         {std::string{}, closedPort, "https" + plain.Url().substr(4), "ftp" + mute.Url().substr(4)}) {
        HttpRequest request{url};
        ASSERT_TRUE(FinishesWithin(request, 10s)) << url;
        EXPECT_TRUE(request.IsConnectionError()) << url;
    }
}

TEST(Http, AServerThatNeverAnswersHoldsUpNeitherPollingNorLeaving) {
    const LoopbackServer server{LoopbackServer::kNeverAnswers};
    const auto start = WallClock::now();
    {
        // The inner scope ends the request while it is still waiting, so the time measured below
        // includes its destructor.
        HttpRequest request{server.Url()};
        EXPECT_FALSE(FinishesWithin(request, 50ms));
        EXPECT_FALSE(request.IsConnectionError());
    }
    EXPECT_LT(WallClock::now() - start, 2s);
}

} // namespace
} // namespace Engine
