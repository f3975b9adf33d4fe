/*
 * Prepares the ride's screens and gives the UI provider access to them. The screens are
 * initialized first, then the loot spot screen is hidden, and the game screen is filled from the
 * level and the runtime data before it is shown.
 */
#include "game/screens/game_ui.hpp"

#include "game/services/ui_provider.hpp"

#include <vector>

namespace Client {
namespace {

// Stops come first and loot spots after them, not sorted by progress; each entry carries its own
// progress value.
std::vector<RoadEventWithPercent> RoadEventsOf(const LevelData& level) {
    std::vector<RoadEventWithPercent> events;
    for (const StopData& stop : level.Stopes) {
        events.push_back({stop.IsBoss ? RoadEventType::StopBoss : RoadEventType::Stop, stop.SpawnAtThisProgress});
    }
    for (const LootSpotData& spot : level.LootSpots) {
        events.push_back({RoadEventType::LootSpot, spot.SpawnAtThisProgress});
    }
    return events;
}

} // namespace

void GameUI::Init(SharedData& data, AudioService& audioService, EntityWorld& world) {
    _ecsWorld = &world;
    StartScreens(data);

    GameScreen->Initialize(*this, data, audioService, world);
    SettingScreen->Initialize(data, audioService);
    SecondSettingScreen->Initialize(data, audioService);
    LevelCompleteScreen->Initialize(*this, data, audioService, world);
    LevelFailedScreen->Initialize(*this, data, audioService, world);
    LootSpotScreen->Initialize(*this, data, audioService, world);
    PauseScreen->Initialize(*this, data, audioService, world);

    LootSpotScreen->SetShowState(false);
    LootSpotScreen->SetStateOfScavengingPanel(false);

    const LevelData& level = data.CurrentLevel();
    GameScreen->SetStateForBossHpBar(false);
    GameScreen->InitUseSkillButtons(data.StaticData->Skills);
    // The energy system gives the ride its energy when the level starts. Until then the screen shows what the ride
    // begins with, so that the last ride's energy never offers a skill.
    GameScreen->UpdateEnergy(data.RuntimeData->StartingEnergy());
    GameScreen->UpdateLevelText(level.LevelName);
    GameScreen->InitEventData(RoadEventsOf(level));
    // Showing comes last, so the screen appears with its skills, energy, level name and road
    // events in place.
    GameScreen->SetShowState(true);
}

void GameUI::Register(UiProvider& provider) {
    provider.SetGameUi(this);
}

// Null is passed without asking which UI is registered, so an old one has to leave before its
// successor registers.
void GameUI::Unregister(UiProvider& provider) {
    provider.SetGameUi(nullptr);
}

} // namespace Client
