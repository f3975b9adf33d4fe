/*
 * Runs the whole program in child processes and checks its exit codes and what it prints, and
 * tests PaceKeeper by itself. RunAndExit() prepares the environment and arguments, starts
 * RunProgram with a scene holding a Player, and ends the process with the code it returns. Player
 * raises a signal from within the loop and reports the quit notice on standard error, which the
 * death tests match.
 */
#include "engine/core/time.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/quality.hpp"
#include "engine/runtime/pace_keeper.hpp"
#include "engine/runtime/program.hpp"
#include "engine/scene/scenes.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

/// Tells the process to end after a few frames, and says on standard error when it gets the quit notice.
class Player final : public Component {
public:
    void OnFrame() override {
        if (Time::FrameCount() == 3) {
            // Without a handler this would kill the process, so an exit code of 0 shows that the
            // program caught it and left its loop in order.
            std::raise(SIGTERM);
        }
    }
    void OnQuit() override { std::fprintf(stderr, "saved in %s\n", Application::Get().DataFolder.c_str()); }
};

/// For a process of its own, since the program takes over signals and reads the environment.
[[noreturn]] void RunAndExit(std::vector<std::string> arguments, const char* videoDriver, bool failsToLaunch = false) {
    // Clears what the machine running the tests may have set, so that the driver depends on
    // videoDriver alone.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(name);
    }
    if (videoDriver) {
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
    }
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("XDG_DATA_HOME", "/nowhere", 1);

    arguments.insert(arguments.begin(), "ashroad");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // These pointers reach into the strings of `arguments`, which must not change from here
        // on.
        argv.push_back(argument.data());
    }
    // Ends the child at once with the program's result, without running exit handlers or static
    // destructors inherited from the test binary.
    std::_Exit(RunProgram(static_cast<int>(argv.size()), argv.data(), "1", [failsToLaunch](Runtime&) {
        Scenes::CreateObject("Player").AddComponent<Player>();
        if (failsToLaunch) {
            // Thrown after the Player exists, so a quit notice sent on this path would show up as
            // "saved".
            throw std::runtime_error("bad content");
        }
    }));
}

TEST(PaceKeeper, LastingSlownessLowersTheQualityButStallsDoNot) {
    const Quality quality;
    PaceKeeper pace;
    for (int frame = 0; frame < PaceKeeper::kFramesJudged * 4; ++frame) {
        // The mean is (30 + 4 * 1) / 5 = 6.8, far above the steady 1.5 that lowers the level
        // below. Single long frames therefore must not be judged by the mean.
        pace.CountFrame(frame % 5 == 0 ? 30.0f : 1.0f);
    }
    EXPECT_EQ(Quality::Level(), Quality::kHighestLevel);
    for (int frame = 0; frame < PaceKeeper::kFramesJudged; ++frame) {
        pace.CountFrame(1.5f);
    }
    EXPECT_EQ(Quality::Level(), 0);
}

using testing::ExitedWithCode;

TEST(ProgramDeathTest, ASignalEndsItWithTheQuitNotice) {
    // Starts the test binary afresh for the child instead of going on from a fork, which matters
    // once threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunAndExit({}, "offscreen"), ExitedWithCode(0), "saved in /nowhere/ashroad\n");
    // The given folder is used as it stands, while the default adds the program's name to
    // XDG_DATA_HOME.
    EXPECT_EXIT(RunAndExit({"--data-dir", "/else"}, "offscreen"), ExitedWithCode(0), "saved in /else\n");
}

TEST(ProgramDeathTest, AStartThatFailsSaysWhyAndSavesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutSaving = [](const char* text) {
        return testing::AllOf(testing::HasSubstr(text), testing::Not(testing::HasSubstr("saved")));
    };
    // Mistakes on the command line exit with 2, and failures while starting up with 1.
    EXPECT_EXIT(RunAndExit({"--fast"}, "offscreen"), ExitedWithCode(2), withoutSaving("Usage"));
    EXPECT_EXIT(RunAndExit({"--data-dir"}, "offscreen"), ExitedWithCode(2), withoutSaving("needs a value"));
    EXPECT_EXIT(RunAndExit({"--content-dir=/void"}, "offscreen"), ExitedWithCode(1), withoutSaving("/void"));
    // With the display variables cleared and no driver named, there is nothing to open a window
    // on.
    EXPECT_EXIT(RunAndExit({}, nullptr), ExitedWithCode(1), withoutSaving("no display"));
    EXPECT_EXIT(RunAndExit({}, "dummy"), ExitedWithCode(1), withoutSaving("OpenGL ES 3.0"));
    EXPECT_EXIT(RunAndExit({}, "offscreen", true), ExitedWithCode(1), withoutSaving("bad content"));
}

} // namespace
} // namespace Engine
