/*
 * Holds the menu's screens as public references, which is how one screen reaches another: the
 * level map's back button, for example, shows the offline reward and the main menu through them.
 * Init has to run before the screens are used, since it hands them their data and the world.
 */
#pragma once

#include "game/screens/menu/garage_screen.hpp"
#include "game/screens/menu/idle_reward_screen.hpp"
#include "game/screens/menu/level_map_screen.hpp"
#include "game/screens/menu/main_menu_screen.hpp"
#include "game/screens/menu/mission_screen.hpp"
#include "game/screens/setting_screen.hpp"
#include "game/screens/ui_root.hpp"

namespace Client {

class TemplateFactory;

/// The root of the menu's screens.
class MainMenuUI final : public UiRoot {
public:
    Ref<Client::SettingScreen> SettingScreen;
    Ref<Client::MainMenuScreen> MainMenuScreen;
    Ref<Client::GarageScreen> GarageScreen;
    Ref<Client::IdleRewardScreen> IdleRewardScreen;
    Ref<Client::MissionScreen> MissionScreen;
    Ref<Client::LevelMapScreen> LevelMapScreen;

    /// Starts the screens, spawns the garage behind them and shows the main menu.
    void Init(SharedData& data, TemplateFactory& templateFactory, AudioService& audioService, EntityWorld& world);

private:
    void Register(UiProvider& provider) override;
    void Unregister(UiProvider& provider) override;
    // Must run before the offline reward or the garage is shown, as both draw from what it hands
    // over.
    void FillScreens(const SharedData& data) const;
    // Uses the world that Init stored, so it cannot run earlier.
    void ResumeGarageTutorial(const PlayerData& player) const;

    FIELDS_AFTER(UiRoot, SettingScreen, MainMenuScreen, GarageScreen, IdleRewardScreen, MissionScreen, LevelMapScreen)
};

} // namespace Client
