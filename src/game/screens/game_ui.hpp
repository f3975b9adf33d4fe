#pragma once

#include "game/screens/ride/dialog_screen.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/screens/ride/level_complete_screen.hpp"
#include "game/screens/ride/level_failed_screen.hpp"
#include "game/screens/ride/loot_spot_screen.hpp"
#include "game/screens/ride/pause_screen.hpp"
#include "game/screens/setting_screen.hpp"
#include "game/screens/ui_root.hpp"

namespace Client {

/// The root of a ride's screens.
class GameUI final : public UiRoot {
public:
    Ref<Client::GameScreen> GameScreen;
    Ref<Client::LootSpotScreen> LootSpotScreen;
    Ref<Client::SettingScreen> SettingScreen;
    Ref<Client::SettingScreen> SecondSettingScreen; ///< The one that the pause screen opens.
    Ref<Client::LevelCompleteScreen> LevelCompleteScreen;
    Ref<Client::LevelFailedScreen> LevelFailedScreen;
    Ref<Client::PauseScreen> PauseScreen;
    Ref<Client::DialogScreen> DialogScreen;

    /// Starts the screens, and shows the ride display for the level that is about to be spawned.
    void Init(SharedData& data, AudioService& audioService, EntityWorld& world);

private:
    void Register(UiProvider& provider) override;
    void Unregister(UiProvider& provider) override;

    FIELDS_AFTER(UiRoot, GameScreen, LootSpotScreen, SettingScreen, SecondSettingScreen, LevelCompleteScreen,
                 LevelFailedScreen, PauseScreen, DialogScreen)
};

} // namespace Client
