/*
 * Drives AnalyticsSdk inside a test run and reads back what lands in the run's data folder. Events
 * pass through ReportEvent and, once Activate has been called, end up as lines of JSON in
 * analytics.jsonl. The checks cover the format of a line, the bound on disk use and a path that
 * cannot be written.
 */
#include "engine/platform/files.hpp"
#include "engine/platform/local_analytics.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LocalAnalytics, WritesOneLinePerEventOnceActiveAndNeverTheKey) {
    Testing::TestRun run;
    // Comes before Activate(), so it must leave no line in the file.
    AnalyticsSdk::Get().ReportEvent("early", "{}");
    AnalyticsSdk::Get().Activate({.ApiKey = "secret"});
    AnalyticsSdk::Get().ReportEvent("Ad_Result", R"({"source":"Garage","Result":"None"})");
    // The line break in the name is written escaped, which keeps the event on one line, and
    // parameters that are not valid JSON are kept as a string.
    AnalyticsSdk::Get().ReportEvent("two\nlines", "{broken");

    EXPECT_EQ(ReadFile(run.DataFolder() / "analytics.jsonl"),
              R"({"event":"Ad_Result","parameters":{"source":"Garage","Result":"None"}})"
              "\n"
              R"({"event":"two\nlines","parameters":"{broken"})"
              "\n");
    EXPECT_EQ(run.Log.Count("secret"), 0);
}

TEST(LocalAnalytics, StaysBoundedAndKeepsTheNewestEvents) {
    Testing::TestRun run;
    AnalyticsSdk::Get().Activate({});
    // Fifty events with names a tenth of the limit come to about five times the limit, so older
    // events have to go.
    const std::string longName(LocalAnalytics::kLargestFileBytes / 10, 'x');
    for (int count = 1; count <= 50; ++count) {
        AnalyticsSdk::Get().ReportEvent(longName, std::to_string(count));
    }
    uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator{run.DataFolder()}) {
        total += entry.file_size();
    }
    EXPECT_LE(total, 2 * LocalAnalytics::kLargestFileBytes);
    EXPECT_TRUE(ReadFile(run.DataFolder() / "analytics.jsonl").ends_with(":50}\n"));
}

TEST(LocalAnalytics, AFileThatCannotBeWrittenIsOneLogLine) {
    Testing::TestRun run;
    // A directory of that name makes it impossible to open the file for writing.
    std::filesystem::create_directory(run.DataFolder() / "analytics.jsonl");
    AnalyticsSdk::Get().Activate({});
    AnalyticsSdk::Get().ReportEvent("first", "{}");
    AnalyticsSdk::Get().ReportEvent("second", "{}");
    EXPECT_EQ(run.Log.Count("cannot be written"), 1);
}

} // namespace
} // namespace Engine
