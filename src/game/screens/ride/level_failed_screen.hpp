#pragma once

#include "game/screens/ride/result_screen.hpp"

namespace Client {

/// The player keeps the money for kills, and has lost what the loot spots gave.
class LevelFailedScreen final : public ResultScreen {
    void ManualStart() override;
    Takings KeptTakings() const override { return {Run().LevelMoney, "<sprite=0>0", "<sprite=0>0"}; }
    std::string_view AdSource() const override { return "Level Failed Screen Reward Button"; }

    void Retry();
    void GoToGarage();

    Ref<ActionButton> hideScreenAndGoToTheMainMenu;
    double _worldCompleteReward = 0.0;

    FIELDS_AFTER(ResultScreen, hideScreenAndGoToTheMainMenu, _worldCompleteReward)
};

} // namespace Client
