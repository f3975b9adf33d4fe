/*
 * Plays whole games against a real save file and compares the live player, the player read back
 * from disk, and the notice on the main menu. A test asks for a save by ending a ride, buying,
 * claiming a reward or pausing, lets the write happen, and only then reads the file. Failures are
 * staged with real file system objects, such as links to devices, put where the save or its ".new"
 * neighbour goes. Restarts take a callback that swaps the file between two runs, which stands in
 * for a crash, a damaged save or an unreadable one.
 */
#include "engine/platform/files.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "support/game.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// A save is written at the end of the frame after the one that asks for it.
void LetTheSaveHappen(Game& game) {
    // Two steps cover the frame that handles the request and the one after it. A test that reads
    // the file without coming through here may compare with an older save.
    game.Step(2);
}

/// The main menu's notice about the save says this, whole and readable, on its plate.
void ExpectNotice(const Game& game, const std::string& notice) {
    // ASSERT leaves only this helper, not the calling test, so a hidden notice skips just the
    // measurements below.
    ASSERT_TRUE(game.IsShown("notSavedGo"));
    EXPECT_EQ(game.Text("notSavedText"), notice);
    const auto& label = game.Object("notSavedText").GetComponent<Label>();
    EXPECT_FALSE(label.IsClipped());
    // Text that escapes clipping only by being tiny still fails here.
    EXPECT_GE(label.ShownFontSize(), 16.0f);
    const Rect plate = game.Object("notSavedGo").GetComponent<RectTransform>().ScreenRect();
    // The text area is local to the label, so both corners go through its owner's transform before
    // they are compared with the plate.
    const Rect text{Vec2{label.Owner().ToWorld({label.TextArea().Min, 0.0f})},
                    Vec2{label.Owner().ToWorld({label.TextArea().Max, 0.0f})}};
    // The intersection equals the text only if the text lies wholly inside. Text from 10 to 50 on
    // a plate from 0 to 40 would be cut to 10 to 40 and fail.
    EXPECT_EQ(text.Intersection(plate), text) << "the text stays on its plate";
}

// One game goes through a win, a purchase, a reward, an idle spell and a loss, each building on
// the state before it, so the order matters. Nothing really crashes: the file is compared with the
// live player at each point, which shows what a crash there would leave.
TEST(Saving, ACrashLosesOnlyTheRideUnderWay) {
    Game game{AtLevel(1).WithUpgrade(UpgradeType::Health, 10)};
    const double before = game.Player().Currency;
    game.RideUntil(Shown("LevelCompleteScreen"));
    LetTheSaveHappen(game);
    // Without a gain, the comparison below could pass on a file that was never updated.
    ASSERT_GT(game.Player().Currency, before);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency)
        << "a won ride's money is on disk at its result screen";

    game.Tap("LevelCompleteScreen/hideScreenAndGoToMainMenuButton");
    game.WaitForModule();
    // AtLevel counts from 1 and LevelIdx from 0: the ride was at index 0, so the next level is 1.
    EXPECT_EQ(game.SavedPlayer().LevelIdx, 1) << "and so is the next level, once the screen is left";

    // Goes straight into the live player; the purchase's save has to bring this money to disk
    // along with the new upgrade level.
    game.Player().Currency += 10'000;
    game.Tap("garageButton");
    game.Tap("AttackCard/buyButton");
    LetTheSaveHappen(game);
    EXPECT_EQ(game.SavedPlayer().UpgradesLevel[UpgradeType::Attack], game.Player().UpgradesLevel[UpgradeType::Attack]);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency);
    game.Tap("GarageScreen/backButton");

    // Every task gets a high count, so the mission is complete whichever of them it asks for and
    // its reward can be claimed.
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
    // With the file gone, any save in these idle seconds would bring it back, which is easier to
    // notice than a rewrite with the same content.
    game.Wait(5s);
    EXPECT_FALSE(exists(game.SaveFile()));

    game.StartRide();
    game.DestroyCar();
    game.RideUntil(Shown("LevelFailedScreen"));
    // The file was removed above, so what is read from here on can come only from a save made
    // since this ride was started.
    LetTheSaveHappen(game);
    EXPECT_EQ(game.SavedPlayer().Currency, game.Player().Currency) << "a lost ride's kill money is kept on disk too";
    EXPECT_EQ(game.SavedPlayer().LevelTry, game.Player().LevelTry);
    EXPECT_EQ(game.SavedPlayer().LevelIdx, 1) << "and the level that was lost is the one to ride again";
}

// At the result screen the file runs one level ahead of the live game. Leaving has to bring the
// live index from 0 to 1 and keep the file at 1; a step taken twice would show as 2.
TEST(Saving, AWonLevelIsKeptByACrashAtItsResultScreenAndLeavingItMovesOnOnce) {
    for (const char* wayOut : {"getRewardAndGoToTheMainMenu", "hideScreenAndGoToMainMenuButton"}) {
        SCOPED_TRACE(wayOut);
        Game game{AtLevel(1).WithUpgrade(UpgradeType::Health, 10)};
        game.RideUntil(Shown("LevelCompleteScreen"));
        LetTheSaveHappen(game);
        const double money = game.Player().Currency;
        EXPECT_EQ(game.SavedPlayer().LevelIdx, 1) << "the file holds the level that either way out leads to";
        EXPECT_EQ(game.SavedPlayer().EventLevelIdx, 1);
        EXPECT_EQ(game.Player().LevelIdx, 0) << "while the game itself moves on only when the screen is left";

        game.Tap(std::string{"LevelCompleteScreen/"} + wayOut);
        game.WaitForModule();
        LetTheSaveHappen(game);
        EXPECT_EQ(game.Player().LevelIdx, 1);
        EXPECT_EQ(game.Player().EventLevelIdx, 1);
        EXPECT_EQ(game.SavedPlayer().LevelIdx, 1);
        EXPECT_EQ(game.SavedPlayer().EventLevelIdx, 1);
        // The sum is the one seen at the result screen, so neither button may pay the reward a
        // second time.
        EXPECT_EQ(game.Player().Currency, money);
    }

    // A crash at the screen: the next start finds the file as the screen left it.
    Game game{AtLevel(1).WithUpgrade(UpgradeType::Health, 10)};
    game.RideUntil(Shown("LevelCompleteScreen"));
    LetTheSaveHappen(game);
    const double money = game.Player().Currency;
    // The bytes are taken at the screen and put back during the restart, so whatever the closing
    // game writes cannot stand in for them.
    const std::string left = ReadFile(game.SaveFile());
    game.Restart([&game, &left] { ReplaceFile(game.SaveFile(), left); });
    EXPECT_EQ(game.Player().Currency, money);
    // Index 1 is shown to the player as 2, here and on the map.
    EXPECT_EQ(game.Text("levelNumText"), "Sector 2");
    game.Tap("goToMapButton");
    EXPECT_EQ(game.Text("LevelMapScreen/levelText"), "Level 2");
    game.Tap("startButton");
    game.WaitForModule();
    EXPECT_EQ(game.Run().LastLevelIdx, 1);
}

/// Something that keeps a save from being written, and how it is put right.
struct Obstacle {
    const char* What;
    std::function<void(Game&)> Place;
    const char* Notice;
};

TEST(Saving, ASaveThatCannotBeWrittenSaysWhyOnTheMainMenuUntilOneIs) {
    const auto folder = [](Game& game) { return game.SaveFile().parent_path(); };
    // Writing to /dev/full fails for lack of space, and the link puts that device under the ".new"
    // name beside the save.
    const Obstacle obstacles[] = {
        {"a full disk",
         [](Game& game) { std::filesystem::create_symlink("/dev/full", game.SaveFile().string() + ".new"); },
         "Progress is not saved: the disk is full."},
        {"a file where the save folder goes",
         [&folder](Game& game) {
             // The old save goes with its folder, and a plain file then takes the folder's name so
             // that no folder can be made there.
             std::filesystem::remove_all(folder(game));
             ReplaceFile(folder(game), "");
         },
         "Progress is not saved: the save folder cannot be made."},
    };
    for (const auto& [what, place, notice] : obstacles) {
        SCOPED_TRACE(what);
        Game game{InMenu().With([](SharedData& data) { data.PlayerData->Currency = 10'000; })};
        game.Log.Expect("could not be saved");
        game.Runtime().NotifyPause(true); // There is an old save to keep.
        game.Runtime().NotifyPause(false);
        // No frame is stepped after the pause, so the pause itself has to have written the file by
        // now.
        const std::string old = ReadFile(game.SaveFile());

        game.Tap("garageButton");
        for (int purchase = 0; purchase < 2; ++purchase) { // It stays while the saves fail.
            // The obstacle is placed afresh for each purchase. create_symlink throws if the name
            // is taken, so the second round also needs the failed save to have cleared its ".new"
            // entry.
            place(game);
            game.Tap("AttackCard/buyButton");
            LetTheSaveHappen(game);
        }
        game.Tap("GarageScreen/backButton");
        ExpectNotice(game, notice);
        EXPECT_TRUE(game.CanTap("goToMapButton") && game.CanTap("garageButton")) << "and it blocks nothing";
        // Only the full disk leaves the folder standing, and there the old save must be unchanged
        // to the byte.
        if (std::filesystem::is_directory(folder(game))) {
            EXPECT_EQ(ReadFile(game.SaveFile()), old);
        }

        // Once the plain file is gone, the next save has to make the folder itself. For the full
        // disk nothing is undone here, so that save must succeed with no help.
        if (!std::filesystem::is_directory(folder(game))) {
            std::filesystem::remove(folder(game));
        }
        game.Tap("garageButton");
        game.Tap("AttackCard/buyButton");
        LetTheSaveHappen(game);
        game.Tap("GarageScreen/backButton");
        EXPECT_FALSE(game.IsShown("notSavedGo")) << "a save that succeeds takes it away";
        EXPECT_EQ(game.SavedPlayer().UpgradesLevel[UpgradeType::Attack],
                  game.Player().UpgradesLevel[UpgradeType::Attack]);
    }
}

// The notice changes from damage to a failed save, back to damage once a save works, and goes away
// after a ride.
TEST(Saving, ADamagedSaveIsKeptAsideAndNamedOnTheMainMenuUntilTheFirstRide) {
    Game game{InMenu()};
    game.Log.Expect("damaged");
    // The JSON breaks off inside a key, so it cannot be parsed.
    const std::string damaged = R"({"Currency":900,"Gasol)";
    game.Restart([&] { ReplaceFile(game.SaveFile(), damaged); });
    EXPECT_EQ(ReadFile(game.SaveFile().parent_path() / "Data.PlayerData.damaged-1.json"), damaged);
    ExpectNotice(game, "The save was damaged, so this is a new game.\nOld save kept as Data.PlayerData.damaged-1.json");

    // A failing save is the more serious news, for as long as it lasts.
    game.Log.Expect("could not be saved");
    // The link is placed once and not removed here: the first pause fails on it, and the second
    // has to succeed for the older news to return.
    std::filesystem::create_symlink("/dev/full", game.SaveFile().string() + ".new");
    game.Runtime().NotifyPause(true);
    game.Runtime().NotifyPause(false);
    ExpectNotice(game, "Progress is not saved: the disk is full.");
    game.Runtime().NotifyPause(true);
    game.Runtime().NotifyPause(false);
    ExpectNotice(game, "The save was damaged, so this is a new game.\nOld save kept as Data.PlayerData.damaged-1.json");

    // A new game begins with the tutorial, which the line does not stand in the way of.
    EXPECT_TRUE(game.IsShown("GoToMapTutorial"));
    game.StartRide();
    // With every tutorial step marked done, none can stand in front of the buttons tapped from
    // here on.
    for (auto& [step, isDone] : game.Player().TutrorialStates) {
        isDone = true;
    }
    game.Tap("pauseButton");
    game.Tap("leaveButton");
    game.WaitForModule();
    EXPECT_TRUE(game.CanTap("goToMapButton"));
    EXPECT_FALSE(game.IsShown("notSavedGo")) << "once a ride has begun, the player knows";
}

TEST(Saving, ARunThatCannotReadItsSaveSaysSoOnTheMainMenuAndStillPlays) {
    // Each of these exists under the save's name but cannot be read as one. Reading /proc/self/mem
    // from its start fails, opening a FIFO normally waits for a writer, and /dev/zero never ends,
    // so a careless read would hang or run on rather than report an error.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> unreadable[] = {
        {"a file that reads with an input/output error",
         [](const std::filesystem::path& save) { std::filesystem::create_symlink("/proc/self/mem", save); }},
        {"a FIFO, which no one writes to", [](const std::filesystem::path& save) { mkfifo(save.c_str(), 0644); }},
        {"a device", [](const std::filesystem::path& save) { std::filesystem::create_symlink("/dev/zero", save); }},
    };
    for (const auto& [what, place] : unreadable) {
        SCOPED_TRACE(what);
        Game game{InMenu()};
        EXPECT_FALSE(game.IsShown("notSavedGo"));

        game.Log.Expect("saves nothing over it");
        game.Log.Expect("is not saved");
        game.Restart([&game, &place] {
            // Both create_symlink and mkfifo fail on a name that is taken, so the real save goes
            // first.
            std::filesystem::remove(game.SaveFile());
            place(game.SaveFile());
        });
        // symlink_status describes the link itself instead of following it to the device, so a
        // link replaced by a regular file would show as a changed type.
        const std::filesystem::file_status placed = symlink_status(game.SaveFile());
        ExpectNotice(game, "This run is not saved; the unreadable save is kept.");
        game.StartRide();
        game.Restart();
        EXPECT_EQ(symlink_status(game.SaveFile()).type(), placed.type()) << "it is left as it was";
        // A single entry means that neither a ".new" file nor a copy set aside was left next to
        // it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{game.SaveFile().parent_path()}, {}), 1);
    }
}

} // namespace
} // namespace Testing
