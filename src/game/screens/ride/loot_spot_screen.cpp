/*
 * Runs a loot spot in two stages, first a question and then a scavenging panel. Accepting lets
 * time run again, hides the question and marks the living cars; the panel's bar, timer and amounts
 * are set through the public methods. Declining and leaving early share GiveUpSpot and differ in
 * what follows: the first shows the game screen, the second asks the cars to drive on.
 */
#include "game/screens/ride/loot_spot_screen.hpp"

#include "engine/core/time.hpp"
#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/markers.hpp"
#include "game/components/road_events.hpp"
#include "game/controls/counters.hpp"
#include "game/screens/game_ui.hpp"
#include "game/utility/formatting.hpp"

#include <fmt/format.h>

#include <iterator>

namespace Client {
namespace {

using LivingCars = Filter<PlayerTagProvider, InitedMarker, Without<DeadState>>;
using LivingSpots = Filter<LootSpotProvider, InitedMarker, Without<DeadState>>;

} // namespace

void LootSpotScreen::ManualStart() {
    goToButton->ClickEvent.Add(this, &LootSpotScreen::OnGoToButtonClick);
    notGoToButton->ClickEvent.Add(this, &LootSpotScreen::OnNotGoToButtonClick);
    goGoGoButton->ClickEvent.Add(this, &LootSpotScreen::OnGoGoGoButtonClick);
}

void LootSpotScreen::SetStateOfGoToPanel(bool state) {
    backgroundGo->SetActive(state);
    goToPanel->SetActive(state);
}

void LootSpotScreen::SetStateOfScavengingPanel(bool state) {
    scavengingPanel->SetActive(state);
}

void LootSpotScreen::UpdateScavengingProgressBar(float value) {
    // Progress outside 0 to 1 is cut to that range, so 1.2 shows a full bar.
    scavengingProgressBarFill->FillAmount = Clamp01(value);
}

void LootSpotScreen::UpdateScavengingTimer(float timer) {
    fmt::memory_buffer text; // On the stack, since this is called in every frame.
    fmt::format_to(std::back_inserter(text), "Time left: {}", Utility::ConvertToTime(timer));
    // The buffer has no terminating zero, so the text is passed with its length.
    timeText->SetText({text.data(), text.size()});
}

void LootSpotScreen::UpdateMoneyText(double amount) {
    CountToAmount(*moneyText, amount);
}

void LootSpotScreen::UpdateGasolineText(double amount) {
    CountToAmount(*gasolineText, amount);
}

void LootSpotScreen::OnGoToButtonClick() {
    Time::SetScale(1.0f);
    SetStateOfGoToPanel(false);
    for (const Entity car : LivingCars{*_ecsWorld}) {
        car.Add<LootSpotState, DecreaseSpeedState>();
    }
}

void LootSpotScreen::OnNotGoToButtonClick() {
    GiveUpSpot();
    _ui->GameScreen->SetShowState(true);
}

void LootSpotScreen::OnGoGoGoButtonClick() {
    GiveUpSpot();
    for (const Entity car : LivingCars{*_ecsWorld}) {
        car.Add<ContinueDriveRequest>();
    }
}

void LootSpotScreen::GiveUpSpot() {
    // Time still stands still when the question is declined, so it has to be released here too.
    Time::SetScale(1.0f);
    SetShowState(false);
    SetStateOfScavengingPanel(false);
    // The screen keeps no note of which spot it is about, so every living one is written off.
    for (const auto& [spot, provider] : LivingSpots{*_ecsWorld}) {
        WriteOffLootSpot(spot);
    }
}

} // namespace Client
