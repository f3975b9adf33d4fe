/*
 * Registers the component types of the screens, their panels and the controls, so that content can
 * refer to them. RegisterScreenComponents therefore has to run before such content is loaded.
 */
#include "game/screens/screen_components.hpp"

#include "engine/scene/component_types.hpp"
#include "game/controls/disable_screen_by_background_click.hpp"
#include "game/controls/go_links.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/screens/menu/level_panel.hpp"
#include "game/screens/menu/level_up_screen.hpp"
#include "game/screens/ride/pause_panels.hpp"

namespace Client {

void RegisterScreenComponents() {
    ComponentTypes::Register<ActionButton, ActionButtonWithText, DisableScreenByBackgroundClick, GoLinks>();
    ComponentTypes::Register<SettingScreen, TutorialBaseScreen, UpgradeTutorialScreen>();
    // The ride's own screens and parts. ResultScreen is missing because it is abstract; only the
    // two final screens built on it can be created. A new ride component that content names needs
    // an entry here.
    ComponentTypes::Register<GameUI, GameScreen, SkillButton, SkillsPanel, RadioBar, LootSpotScreen, DialogScreen,
                             LevelCompleteScreen, LevelFailedScreen, PauseScreen, PauseStatPanel, PauseUpgradePanel,
                             PauseUpgradeDescriptionPanel>();
    ComponentTypes::Register<MainMenuUI, MainMenuScreen, ZonePanel, LevelMapScreen, LevelPanel, LevelUpScreen,
                             GarageScreen, UpgradePanel, IdleRewardScreen, IdleRewardUpgradePanel, MissionScreen,
                             MissionPanel, TaskPanel>();
}

} // namespace Client
