#pragma once

#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/ride/ride_screen.hpp"

namespace Client {

/// First asks whether to turn off to a loot spot, with time frozen. Then shows how the scavenging goes.
class LootSpotScreen final : public RideScreen {
public:
    void SetStateOfGoToPanel(bool state);
    void SetStateOfScavengingPanel(bool state);
    void UpdateScavengingProgressBar(float value);
    /// `timer` is the seconds that are left.
    void UpdateScavengingTimer(float timer);
    /// The takings at this spot so far.
    void UpdateMoneyText(double amount);
    void UpdateGasolineText(double amount);

private:
    void ManualStart() override;
    void OnGoToButtonClick();
    void OnNotGoToButtonClick();
    void OnGoGoGoButtonClick();
    void GiveUpSpot();

    Ref<SceneObject> goToPanel;
    Ref<ActionButton> goToButton;
    Ref<ActionButton> notGoToButton;
    Ref<Label> goToText;
    Ref<SceneObject> backgroundGo;
    Ref<SceneObject> scavengingPanel;
    Ref<Label> moneyText;
    Ref<Label> gasolineText;
    Ref<Label> timeText;
    Ref<ActionButton> goGoGoButton; ///< Leaves the spot early.
    Ref<Image> scavengingProgressBarFill;

    FIELDS(goToPanel, goToButton, notGoToButton, goToText, backgroundGo, scavengingPanel, moneyText, gasolineText,
           timeText, goGoGoButton, scavengingProgressBarFill)
};

} // namespace Client
