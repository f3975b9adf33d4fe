/*
 * Runs the engine as a desktop program: it parses the arguments, builds the `Runtime`, hands it to
 * `launch`, and steps it at the wanted frame rate until the window or a signal ends the loop.
 * Signals reach the loop only through `wasToldToEnd`, which is read after each frame.
 */
#include "engine/runtime/program.hpp"

#include "engine/platform/application.hpp"
#include "engine/platform/environment.hpp"
#include "engine/runtime/command_line.hpp"
#include "engine/runtime/pace_keeper.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Ashroad";
constexpr int kExitMisuse = 2;

volatile std::sig_atomic_t wasToldToEnd = 0;

void ListenForSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // The handler does no more than set a `sig_atomic_t`, as little else is allowed inside
        // one.
        std::signal(signal, [](int) { wasToldToEnd = 1; });
    }
}

RuntimeOptions OptionsFor(const CommandLine& line) {
    return {.ContentFolder = line.ContentFolder ? *line.ContentFolder : Environment::ContentFolder(),
            .DataFolder = line.DataFolder ? *line.DataFolder : Environment::DataFolder(),
            .TimeUrl = line.TimeUrl,
            .Seed = std::random_device{}(),
            .Locale = Environment::Language(),
            .Marks = Environment::Marks(),
            .Display = DisplayMode::Window,
            .Title = kTitle,
            .Audio = AudioMode::Device};
}

Clock::duration FrameLength() {
    // The lower bound of 1 keeps a zero or negative frame rate out of the division.
    return Clock::duration{std::chrono::seconds{1}} / std::max(Application::Get().TargetFrameRate, 1);
}

/// A frame lasts from one due time to the next, so oversleeping neither adds up nor makes motion uneven. A late frame
/// is not made up for.
void RunFrames(Runtime& runtime) {
    Clock::time_point due = Clock::now();
    Clock::duration length = FrameLength();
    PaceKeeper pace;
    do {
        runtime.Step(std::chrono::duration<float>{length}.count());
        // `due` is still the time this frame was due to begin. At 50 frames a second, one that
        // took 12 ms counts as 20 ms and sleeps for the rest; one that took 30 ms counts as 30 ms,
        // moves `due` to the present, and the next step advances by 30 ms.
        length = std::max(FrameLength(), Clock::now() - due);
        pace.CountFrame(std::chrono::duration<float>{length} / FrameLength());
        due += length;
        std::this_thread::sleep_until(due);
    } while (runtime.PollWindow() && !wasToldToEnd);
}

} // namespace

int RunProgram(int argc, char** argv, std::string_view version, const std::function<void(Runtime&)>& launch) {
    CommandLine line;
    try {
        // Skips the program's name, and gives an empty list when `argc` is 0.
        line = CommandLine::Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}", error.what(), CommandLine::kUsage);
        return kExitMisuse;
    }
    if (line.WantsHelp || line.WantsVersion) {
        fmt::print("{}", line.WantsHelp ? CommandLine::kUsage : fmt::format("{} {}\n", kTitle, version));
        return EXIT_SUCCESS;
    }

    try {
        // Comes before the runtime is built, so a signal during loading is remembered. The loop
        // then still runs one frame before it ends.
        ListenForSignals();
        Runtime runtime{OptionsFor(line)};
        launch(runtime);
        RunFrames(runtime);
        runtime.NotifyQuit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", kTitle, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
