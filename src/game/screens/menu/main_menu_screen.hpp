#pragma once

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/menu/menu_screen.hpp"
#include "game/screens/menu/zone_panel.hpp"

namespace Client {

/// Money and fuel, which stay in view throughout the menu, and the buttons that lead to its other screens.
class MainMenuScreen final : public MenuScreen {
public:
    void Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) override;

    void UpdateMoneyText(double moneyCount);
    void UpdateGasolineText(double amount);
    SceneObject& MissionAttentionGo() const { return *missionsAttentionGo; }

    void SetStateOfMainMenuButtons(bool state);
    /// Puts away the buttons and the garage.
    void DisableAll();
    void OnOpenMainMenuButtonClick();
    void OnOpenGarageButtonClick();

    void UpdateView();
    /// Marks a waiting mission reward, and has the tutorial lead to the first.
    void UpdateInternalView();

private:
    void ManualStart() override;
    void OnSettingsButtonClick();
    void OnMissionsButtonClick();
    void OnGoToMapButtonClick();
    void ShowPinsUpTo(int level) const;

    Ref<ActionButton> goToMapButton;
    Ref<ActionButton> settingsButton;
    Ref<ActionButton> missionsButton;
    Ref<ActionButton> garageButton;
    Ref<Label> moneyText;
    Ref<Label> gasolineText;
    Ref<ZonePanel> currentZonePanel;
    Ref<SceneObject> missionsAttentionGo;
    Ref<SceneObject> mainMenuButtons;
    Ref<SceneObject> garageScreen;
    Ref<Canvas> buttonCanvas;
    Ref<SceneObject> notSavedGo; ///< Says that this run is not saved, while the save file could not be read.

    FIELDS(goToMapButton, settingsButton, missionsButton, garageButton, moneyText, gasolineText, currentZonePanel,
           missionsAttentionGo, mainMenuButtons, garageScreen, buttonCanvas, notSavedGo)
};

} // namespace Client
