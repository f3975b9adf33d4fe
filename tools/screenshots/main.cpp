/*
 * Plays the game by script and saves four pictures, three of rides and one of the garage, into the
 * folder named on the command line. Each scene starts its own `Game` from an equipped scenario,
 * brings it to a chosen moment and saves, so none depends on the state of another. An exception
 * ends the run, and pictures saved before it remain.
 */
#include "support/auto_player.hpp"
#include "support/game.hpp"

#include <cstdio>

namespace Testing {
namespace {

/// With every upgrade at that share of its top level, and the missions that lock skills done.
Scenario Equipped(const Scenario& scenario, float share) {
    return scenario.WithPicture().With([share](SharedData& data) {
        for (auto& [type, level] : data.PlayerData->UpgradesLevel) {
            // Cut to a whole level but at least 1: a quarter of 10 levels gives 2, and a quarter
            // of 3 gives 1 instead of 0.
            level = std::max(1, static_cast<int>(share * static_cast<float>(data.Upgrade(type).MaxLevel)));
        }
        data.PlayerData->MissionIdx = static_cast<int>(data.StaticData->Missions.size()) - 1;
        data.PlayerData->Currency = 2750.0;
    });
}

void Desert(const std::filesystem::path& file) {
    Game game{Equipped(AtLevel(2), 0.25f)};
    game.RideUntil(ProgressPast(0.16f));
    game.UseSkill(UpgradeType::Flamethrower);
    game.Wait(1s);
    game.SaveScreenshot(file);
}

void Valley(const std::filesystem::path& file) {
    Game game{Equipped(AtLevel(8), 0.6f)};
    // Reaching the boss takes actual play, which the auto player does until the panel shows;
    // afterwards the game just rides.
    AutoPlayer{game}.PlayUntil(Shown("bossHpPanel"));
    // The dialogue would otherwise cover the picture.
    game.RideUntil(Hidden("DialogScreen"));
    game.Wait(3s);
    game.SaveScreenshot(file);
}

void City(const std::filesystem::path& file) {
    Game game{Equipped(AtLevel(11), 0.8f)};
    game.RideUntil(ProgressPast(0.12f));
    game.UseSkill(UpgradeType::AdaptiveArmor);
    game.UseSkill(UpgradeType::RocketLauncher);
    game.Wait(1s);
    game.SaveScreenshot(file);
}

void Garage(const std::filesystem::path& file) {
    Game game{Equipped(InMenu(), 0.4f)};
    game.Tap("garageButton");
    game.Wait(2s);
    game.SaveScreenshot(file);
}

} // namespace
} // namespace Testing

int main(int argc, char** argv) try {
    // Wrong usage returns 2, to be told apart from a failed run, which returns 1.
    if (argc != 2) {
        std::fputs("usage: ashroad_screenshots FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parents too and accepts a folder that exists.
    std::filesystem::create_directories(folder);
    Testing::Desert(folder / "desert.png");
    Testing::Valley(folder / "valley.png");
    Testing::City(folder / "city.png");
    Testing::Garage(folder / "garage.png");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
