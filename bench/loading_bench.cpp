#include "game/app/launch.hpp"
#include "measuring.hpp"
#include "support/game.hpp"

#include <optional>

namespace Testing {
namespace {

/// With a picture and a mixer, up to the end of the first frame.
void Start(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder dataFolder;
        LogWatch log;
        log.Expect("NETWORK ERROR");
        RuntimeOptions options = TestOptions(dataFolder.Path(), log);
        options.Display = DisplayMode::Offscreen;
        options.Audio = AudioMode::Loopback;

        std::optional<Engine::Runtime> runtime;
        state.SetIterationTime(SecondsFor([&] {
            Launch(runtime.emplace(options));
            runtime->Step(kFrame);
        }));
    }
}
BENCHMARK(Start)->UseManualTime();

/// All the frames from the tap to the second picture of the new module. Each swap is the first of its run.
void TimeSwap(benchmark::State& state, const Scenario& from, const char* screenButton, const char* swapButton) {
    for ([[maybe_unused]] auto iteration : state) {
        Game game{from.WithPicture().WithOptions([](RuntimeOptions& options) { options.Audio = AudioMode::Loopback; })};
        game.Wait(3s);
        game.Runtime().ShowPicture();
        game.Tap(screenButton);
        game.Wait(1s);
        game.Runtime().ShowPicture();
        game.Runtime().SetDrawing(true);
        state.SetIterationTime(SecondsFor([&] {
            game.Tap(swapButton);
            game.WaitForModule();
        }));
    }
}

void SwapToRide(benchmark::State& state) {
    TimeSwap(state, InMenu(), "goToMapButton", "startButton");
}
BENCHMARK(SwapToRide)->UseManualTime();

void SwapToMenu(benchmark::State& state) {
    TimeSwap(state, AtLevel(1), "pauseButton", "PauseScreen/leaveButton");
}
BENCHMARK(SwapToMenu)->UseManualTime();

} // namespace
} // namespace Testing
