#include "engine/render/quality.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// The sanitizers bring an operator new of their own.
#ifndef __SANITIZE_ADDRESS__

namespace {

/// Per thread, since the graphics driver and the mixer have theirs.
thread_local int allocations = 0;

} // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Testing {
namespace {

constexpr int kWatchedFrames = 300;

/// The parameter says whether they are drawn.
class QuietFrames : public testing::TestWithParam<bool> {
protected:
    static bool IsDrawn() { return GetParam(); }
    static Scenario Displayed(const Scenario& scenario) { return IsDrawn() ? scenario.WithPicture() : scenario; }

    /// Lets the game settle, and then watches it.
    static int FramesThatAllocate(Game& game) {
        game.Runtime().Resize({320, 180});
        Quality::SetLevel(0);
        game.Runtime().SetDrawing(IsDrawn());
        game.Wait(4s);

        int frames = 0;
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            const int before = allocations;
            game.Step();
            frames += allocations > before ? 1 : 0;
        }
        game.Runtime().SetDrawing(false);
        return frames;
    }
};

TEST_P(QuietFrames, AllocateNothingInTheMenu) {
    Game game{Displayed(InMenu())};
    EXPECT_EQ(FramesThatAllocate(game), 0);
    game.Tap("garageButton");
    EXPECT_EQ(FramesThatAllocate(game), 0) << "in the garage";
}

TEST_P(QuietFrames, AllocateNothingOnAnEmptyRoad) {
    Game game{Displayed(AtLevel(2).WithLevel([](LevelData& level) {
        level.EnemiesSpawnData.clear();
        level.Stopes.clear();
        level.LootSpots.clear();
        level.DialogsSpots.clear();
    }))};
    game.RideUntil(ProgressPast(0.1f));

    // Drawing spawns the scenery ahead, a few props to a frame, and makes each letter when it is first shown.
    EXPECT_LE(FramesThatAllocate(game), IsDrawn() ? kWatchedFrames / 2 : 0);
}

TEST_P(QuietFrames, AllocateNothingWhileAFightStandsStill) {
    Game game{Displayed(AtLevel(2).WithStrongCar())};
    game.RideUntil({"the money is counting up", [](Game& game) { return game.Player().Currency > 0.0; }});
    game.Tap("pauseButton");
    EXPECT_EQ(FramesThatAllocate(game), 0);
    game.Tap("PauseScreen/continueButton");
    game.RideUntil(Shown("LootSpotScreen"));
    EXPECT_EQ(FramesThatAllocate(game), 0) << "at the question of a loot spot";
}

INSTANTIATE_TEST_SUITE_P(, QuietFrames, testing::Bool(),
                         [](const auto& test) { return test.param ? "Drawn" : "NotDrawn"; });

} // namespace
} // namespace Testing

#endif
