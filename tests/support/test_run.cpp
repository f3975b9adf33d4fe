/*
 * Runs the engine for tests, each run with a temporary data folder and a log that can fail the
 * test. The sink handed to the runtime points back at its LogWatch, so the watch must stay in
 * place and outlive the runtime. TestRun keeps to this by declaring the log and the folder before
 * the runtime, which is therefore destroyed first.
 */
#include "support/test_run.hpp"

#include "engine/content/content.hpp"
#include "engine/scene/scenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Testing {

using namespace Engine;

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in this buffer, which holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "ashroad-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

Log::Sink LogWatch::Sink() {
    return [this](LogLevel level, std::string_view line) {
        constexpr int kMostReported = 10; // An error in a system repeats every frame.
        _lines.emplace_back(line);
        const auto isIn = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
        // The counter comes last, so that info and expected lines do not use up the ten reports.
        // Later failures go unreported, but their lines are still kept for Count.
        if (level != LogLevel::Info && std::ranges::none_of(_expected, isIn) && _failures++ < kMostReported) {
            ADD_FAILURE() << "Unexpected in the log: " << line;
        }
    };
}

int LogWatch::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

RuntimeOptions TestOptions(const std::filesystem::path& dataFolder, LogWatch& log) {
    return {.ContentFolder = BuildFolder() / "content", .DataFolder = dataFolder, .TimeUrl = "", .LogSink = log.Sink()};
}

TestRun::TestRun(const std::function<void(RuntimeOptions&)>& adjust) {
    RuntimeOptions options = TestOptions(DataFolder(), Log);
    if (adjust) {
        adjust(options);
    }
    _runtime = std::make_unique<Engine::Runtime>(options);
}

void TestRun::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->Step(kFrame);
    }
}

void TestRun::Wait(float seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, while 0.005 is 0.3 of a frame and
    // plays none.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

SceneObject& TestRun::Place(const std::string& yaml) {
    return Scenes::Instantiate(*Content::Parse<ObjectTemplate>(yaml));
}

} // namespace Testing
