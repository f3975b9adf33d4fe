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
    /// The most serious of what the player should know about the save, while there is something.
    void ShowSaveNotice();
    /// A notice of more than one row makes the plate taller, upwards.
    void FitPlateToNotice() const;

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
    Ref<SceneObject> notSavedGo; ///< Says when this run is not saved, or its old save was damaged.
    Ref<Label> notSavedText;
    float _noticeRowHeight = 0.0f; ///< The plate's height as the content gives it, for a notice of one row.

    FIELDS(goToMapButton, settingsButton, missionsButton, garageButton, moneyText, gasolineText, currentZonePanel,
           missionsAttentionGo, mainMenuButtons, garageScreen, buttonCanvas, notSavedGo, notSavedText)
};

} // namespace Client
