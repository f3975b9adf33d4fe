/*
 * Offers developer actions in two ways: Init hands them to the debug console by name, and Run
 * fires several of them from keys. Some write straight into the player's data, others create
 * request entities for systems in the same world. Jumps to a zone or level share GoTo, which sets
 * both indices before bringing them into range.
 */
#include "game/app/cheat_system.hpp"

#include "engine/core/time.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/input.hpp"
#include "game/components/ledger.hpp"
#include "game/components/tutorial.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/screens/menu/mission_screen.hpp"
#include "game/utility/collections.hpp"
#include "game/utility/numbers.hpp"

#include <limits>

namespace Client {
namespace {

// Meant to lie beyond the real indices; KeepLevelInRange then brings it down to the last one there
// is.
constexpr int kLast = std::numeric_limits<int>::max();

} // namespace

void CheatSystem::Init() {
    const std::pair<const char*, void (CheatSystem::*)()> actions[] = {
        {"CheatGetMoney", &CheatSystem::CheatGetMoney},
        {"CheatGetHeroLevel", &CheatSystem::CheatGetHeroLevel},
        {"CheatNextLevel", &CheatSystem::CheatNextLevel},
        {"CheatHideUi", &CheatSystem::CheatHideUi},
        {"CheatResetPlayerData", &CheatSystem::CheatResetPlayerData},
        {"OpenAllWorlds", &CheatSystem::OpenAllWorlds},
        {"CompleteAllTutorials", &CheatSystem::CompleteAllTutorials},
        {"GoToPredLastLevel", &CheatSystem::GoToPredLastLevel},
        {"TimeScale_One", &CheatSystem::TimeScale_One},
        {"TimeScale_Three", &CheatSystem::TimeScale_Three},
        {"TimeScale_Five", &CheatSystem::TimeScale_Five},
        {"MaxUpgrades", &CheatSystem::MaxUpgrades},
        {"GoToValleyZone", &CheatSystem::GoToValleyZone},
        {"GoToCityZone", &CheatSystem::GoToCityZone},
        {"ObnulenieMoney", &CheatSystem::ObnulenieMoney},
        {"NextMission", &CheatSystem::NextMission},
    };
    for (const auto& option : actions) {
        // The member pointer is copied into the lambda, because the array is gone when Init
        // returns. The lambda also holds this, so the system has to outlive the console's use of
        // the options.
        _debugService->AddOptionToDebugConsole(option.first, [this, action = option.second] { (this->*action)(); });
    }
}

void CheatSystem::Run() {
    constexpr float kNormalSpeedTolerance = 0.01f;
    if (Input::WasKeyPressed(Key::R) && (Input::IsKeyHeld(Key::LeftShift) || Input::IsKeyHeld(Key::RightShift))) {
        _data->ResetData();
    }
    if (Input::WasKeyPressed(Key::Digit1)) {
        // Works as a pause switch: near 1 the scale goes to 0, and from other values, such as 0, 3
        // or 5, it goes back to 1.
        Time::SetScale(FloatExtensions::ApproximatelyEqual(Time::Scale(), 1.0f, kNormalSpeedTolerance) ? 0.0f : 1.0f);
    }
    constexpr std::pair<Key, void (CheatSystem::*)()> kShortcuts[] = {
        {Key::Digit2, &CheatSystem::TimeScale_Three}, {Key::Digit3, &CheatSystem::TimeScale_Five},
        {Key::U, &CheatSystem::CheatHideUi},          {Key::T, &CheatSystem::CompleteAllTutorials},
        {Key::N, &CheatSystem::OpenAllWorlds},        {Key::I, &CheatSystem::NextMission},
        {Key::L, &CheatSystem::CheatNextLevel},       {Key::M, &CheatSystem::CheatGetMoney},
        {Key::J, &CheatSystem::GoToPredLastLevel},    {Key::J, &CheatSystem::MaxUpgrades},
        {Key::J, &CheatSystem::CompleteAllTutorials},
    };
    // The loop does not stop at a match, so J runs its three actions in the order of the table:
    // last level, full upgrades, tutorials.
    for (const auto& [key, action] : kShortcuts) {
        if (Input::WasKeyPressed(key)) {
            (this->*action)();
        }
    }
}

void CheatSystem::GoTo(int zone, int level) {
    PlayerData& player = *_data->PlayerData;
    player.ZoneIdx = zone;
    player.LevelIdx = level;
    // Comes last, as it has to see the new zone and the new level together.
    player.KeepLevelInRange();
}

void CheatSystem::CheatGetMoney() {
    // The balance is not touched here: the amounts travel as request components on new entities,
    // for another system to take up.
    World().NewEntity().Set(AddCurrencyRequest{100000.0});
    World().NewEntity().Set(AddGasolineRequest{100.0});
}

void CheatSystem::CheatGetHeroLevel() {
    _data->PlayerData->PlayerLevel += 10;
}

void CheatSystem::CheatNextLevel() {
    _data->PlayerData->MoveToNextLevel();
}

void CheatSystem::CheatHideUi() {
    if (const Ref<MainMenuUI>& menu = _ui->MainMenuUI()) {
        menu->TriggerShowStateAllScreen();
    }
}

void CheatSystem::CheatResetPlayerData() {
    _data->PlayerData->ResetData();
    Application::Get().Preferences.clear();
}

void CheatSystem::OpenAllWorlds() {
    _data->PlayerData->EventLevelIdx = 100;
    // The level index is passed on as it is, and may still be moved if the last zone has fewer
    // levels.
    GoTo(kLast, _data->PlayerData->LevelIdx);
}

void CheatSystem::CompleteAllTutorials() {
    // Makes one request per step in the table, without looking at the flag or at whether the step
    // is done already.
    for (const auto& [step, isFollowed] : _data->StaticData->TutorDependenceByStep) {
        World().NewEntity().Set(CompleteTutorialRequest{step});
    }
}

void CheatSystem::GoToPredLastLevel() {
    GoTo(kLast, kLast);
}

void CheatSystem::TimeScale_One() {
    Time::SetScale(1.0f);
}

void CheatSystem::TimeScale_Three() {
    Time::SetScale(3.0f);
}

void CheatSystem::TimeScale_Five() {
    Time::SetScale(5.0f);
}

void CheatSystem::MaxUpgrades() {
    for (const auto& [type, upgrade] : _data->StaticData->AllUpgradeDataByUpgradeType) {
        _data->PlayerData->UpgradesLevel.Set(type, upgrade->MaxLevel);
    }
}

void CheatSystem::GoToValleyZone() {
    GoTo(1, 0);
}

void CheatSystem::GoToCityZone() {
    GoTo(2, 0);
}

void CheatSystem::ObnulenieMoney() {
    _data->PlayerData->Currency = 0.0;
    World().NewEntity().Set(AddCurrencyRequest{0.0});
}

void CheatSystem::NextMission() {
    PlayerData& player = *_data->PlayerData;
    RuntimeData& run = *_data->RuntimeData;
    // With five missions the last index is 4: from 3 the player moves to 4, and at 4 nothing
    // changes. Without this the lookup below would run past the end.
    if (player.MissionIdx >= Utility::LastIndex(_data->StaticData->Missions)) {
        return;
    }
    // The index is raised before the lookup, so the run data and the screen below both get the new
    // mission.
    run.CurrentMissionData = _data->StaticData->Missions[++player.MissionIdx];
    run.IsCurrentMissionCompleted = false; // Or the new mission would never be judged.
    if (const Ref<MainMenuUI>& menu = _ui->MainMenuUI()) {
        menu->MissionScreen->InitMissionData(run.CurrentMissionData, player.MissionIdx);
    }
}

} // namespace Client
