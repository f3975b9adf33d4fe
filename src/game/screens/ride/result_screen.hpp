#pragma once

#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/ride/ride_screen.hpp"

#include <string>
#include <string_view>

namespace Client {

/// The end of a ride: its takings, an advertisement that pays them once more, and the ways on.
class ResultScreen : public RideScreen {
protected:
    /// What the player keeps of a ride.
    struct Takings {
        double Money = 0.0;      ///< In all.
        std::string LootedMoney; ///< These two are the texts for the loot spots' share.
        std::string LootedGasoline;
    };

    Ref<ActionButton> getRewardAndGoToTheMainMenu; ///< Starts another ride.

    void ManualStart() override;
    /// True the first time only: the screen stays up while the next scene loads.
    bool TryBeginLeaving();

private:
    virtual Takings KeptTakings() const = 0;
    /// Names this screen in the reports about advertisements.
    virtual std::string_view AdSource() const = 0;

    void UpdateInfo();
    void AdRewardButtonTap();
    void PayAdReward();

    Ref<ActionButton> adRewardButton;
    Ref<Label> rewardMoneyText;
    Ref<Label> killedText;
    Ref<Label> lootedText;
    Ref<Label> gasolineLootedText;

    bool _isLeaving = false;

    FIELDS(getRewardAndGoToTheMainMenu, adRewardButton, rewardMoneyText, killedText, lootedText, gasolineLootedText)
};

} // namespace Client
