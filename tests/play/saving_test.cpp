#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// A save is written at the end of the frame after the one that asks for it.
void LetTheSaveHappen(Game& game) {
    game.Step(2);
}

TEST(Saving, ACrashLosesOnlyTheRideUnderWay) {
    Game game{AtLevel(1).WithUpgrade(UpgradeType::Health, 10)};
    const double before = game.Player().Currency;
    game.RideUntil(Shown("LevelCompleteScreen"));
    LetTheSaveHappen(game);
    ASSERT_GT(game.Player().Currency, before);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency)
        << "a won ride's money is on disk at its result screen";

    game.Tap("LevelCompleteScreen/hideScreenAndGoToMainMenuButton");
    game.WaitForModule();
    EXPECT_EQ(game.SavedPlayer().LevelIdx, 1) << "and so is the next level, once the screen is left";

    game.Player().Currency += 10'000;
    game.Tap("garageButton");
    game.Tap("AttackCard/buyButton");
    LetTheSaveHappen(game);
    EXPECT_EQ(game.SavedPlayer().UpgradesLevel[UpgradeType::Attack], game.Player().UpgradesLevel[UpgradeType::Attack]);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency);
    game.Tap("GarageScreen/backButton");

    for (auto& [type, progress] : game.Player().Tasks) {
        progress.CurrentValue = 100'000;
    }
    game.Tap("missionsButton");
    game.Tap("getRewardButton");
    LetTheSaveHappen(game);
    EXPECT_EQ(game.SavedPlayer().MissionIdx, 1);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency) << "with the reward booked";
    game.Tap("closePanelButton");

    // Nothing is written while nothing happens.
    std::filesystem::remove(game.SaveFile());
    game.Wait(5s);
    EXPECT_FALSE(exists(game.SaveFile()));

    game.StartRide();
    game.DestroyCar();
    game.RideUntil(Shown("LevelFailedScreen"));
    LetTheSaveHappen(game);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency) << "a lost ride's kill money is kept on disk too";
    EXPECT_EQ(game.SavedPlayer().LevelTry, game.Player().LevelTry);
}

TEST(Saving, ARunThatCannotSaveSaysSoOnTheMainMenuAndStillPlays) {
    Game game{InMenu()};
    EXPECT_FALSE(game.IsShown("notSavedGo"));

    game.Log.Expect("saves nothing over it");
    game.Log.Expect("is not saved");
    game.Restart([&game] {
        std::filesystem::remove(game.SaveFile());
        std::filesystem::create_symlink("/proc/self/mem", game.SaveFile()); // Reads with an input/output error.
    });
    EXPECT_TRUE(game.IsShown("notSavedGo"));
    EXPECT_EQ(game.Text("notSavedText"), "This run is not saved; the unreadable save is kept.");
    game.StartRide();
    EXPECT_EQ(read_symlink(game.SaveFile()), "/proc/self/mem");
}

} // namespace
} // namespace Testing
