/*
 * Applies queued money and fuel requests to the player's totals and shows the results. Money
 * changes are announced by events, which UserInterfaceCurrencySystem answers by refreshing the
 * texts, while fuel writes its texts directly through Book.
 */
#include "game/systems/progress/ledger_systems.hpp"

#include "game/screens/game_ui.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/screens/menu/main_menu_screen.hpp"
#include "game/screens/ride/game_screen.hpp"

#include <algorithm>

namespace Client {

void CalculateCurrencySystem::Run() {
    PlayerData& player = *_data->PlayerData;
    for (auto [entity, request] : _addFilter) {
        player.Currency += request.Value;
        World().NewEntity().Set(EarnCurrencyEvent{request.Value});
        entity.Remove<AddCurrencyRequest>();
    }
    for (auto [entity, request] : _subtractFilter) {
        // The total stops at zero: spending 150 out of 100 leaves 0. The event still carries the
        // full 150 that was asked for.
        player.Currency = std::max(player.Currency - request.Value, 0.0);
        World().NewEntity().Set(SpendCurrncyEvent{request.Value});
        entity.Remove<SubtractCurrencyRequest>();
    }
}

void CalculateGasolineSystem::Run() {
    const PlayerData& player = *_data->PlayerData;
    for (auto [entity, request] : _addFilter) {
        // `player` refers to the same data that Book writes, so requests in one frame add up. From
        // 10, additions of 5 and 3 book 15 and then 18.
        Book(player.Gasoline + request.Value);
        entity.Remove<AddGasolineRequest>();
    }
    for (auto [entity, request] : _subtractFilter) {
        Book(std::max(player.Gasoline - request.Value, 0.0));
        entity.Remove<SubtractGasolineRequest>();
    }
}

// Stores the total before showing it. Either UI may be absent, and each is refreshed only if it
// exists.
void CalculateGasolineSystem::Book(double total) const {
    _data->PlayerData->Gasoline = total;
    if (const Ref<GameUI>& ride = _ui->GameUI()) {
        ride->GameScreen->UpdateGasolineText(total);
    }
    if (const Ref<MainMenuUI>& menu = _ui->MainMenuUI()) {
        menu->MainMenuScreen->UpdateGasolineText(total);
    }
}

void UserInterfaceCurrencySystem::Run() {
    // The events only trigger a refresh. The amount shown is read from Currency, so it already
    // includes the booked changes.
    for (int events = _earnEventFilter.Count() + _spendEventFilter.Count(); events > 0; --events) {
        UpdateTexts();
    }
}

void UserInterfaceCurrencySystem::UpdateTexts() const {
    if (const Ref<GameUI>& ride = _ui->GameUI()) {
        ride->GameScreen->UpdateMoneyText(_data->PlayerData->Currency);
    }
    if (const Ref<MainMenuUI>& menu = _ui->MainMenuUI()) {
        menu->MainMenuScreen->UpdateMoneyText(_data->PlayerData->Currency);
    }
}

} // namespace Client
