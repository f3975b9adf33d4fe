/*
 * Shows the state of a ride and turns the player's taps into events and requests. Money, energy,
 * progress and the boss's health are pushed in through the Update methods. Using a skill is the
 * exception: the screen itself takes the energy from the runtime data, refreshes the buttons and
 * then sends the event. InitUseSkillButtons connects the buttons to that path, so it has to run
 * before a skill can be used.
 */
#include "game/screens/ride/game_screen.hpp"

#include "engine/core/text_format.hpp"
#include "engine/core/time.hpp"
#include "game/components/flow.hpp"
#include "game/components/skills.hpp"
#include "game/controls/counters.hpp"
#include "game/screens/game_ui.hpp"
#include "game/services/analytics.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Client {
namespace {

constexpr float kLevelPanelMoveSeconds = 0.8f;
/// An event is spawned ahead of the car, which meets it about this share of the level later.
constexpr float kMarkerLead = 0.1f;

} // namespace

void GameScreen::Initialize(GameUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) {
    // The base is given the data first, because the lines below read the player.
    RideScreen::Initialize(ui, data, audioService, world);
    UpdateMoneyText(Player().Currency);
    UpdateGasolineText(Player().Gasoline);
    _radioBar->Initialize(audioService);
    _radioBar->EnableRadio();
}

void GameScreen::Deinitialize() {
    SetShowState(false);
    _radioBar->DisableRadio();
}

void GameScreen::ManualStart() {
    pauseButton->ClickEvent.Add(this, &GameScreen::OnPauseButtonClick);
    levelPanel.SetTime(kLevelPanelMoveSeconds);
    ShowScreen.Add(this, &GameScreen::UpdateView);
}

void GameScreen::UpdateView() {
    energyFillImage->FillAmount = 0.0f;
    skillsPanel->ArrangeSkills();
}

void GameScreen::UpdateMoneyText(double moneyCount) {
    CountToAmount(*moneyText, moneyCount);
}

void GameScreen::UpdateGasolineText(double amount) {
    CountToAmount(*gasolineText, amount);
}

void GameScreen::InitUseSkillButtons(const std::vector<Asset<UpgradeData>>& upgradeDatas) {
    // Skills are matched to buttons by index, and a list shorter than the buttons makes at()
    // throw. AddUnique allows another call with new skills without one tap being handled twice.
    for (size_t index = 0; index < skillButtons.size(); ++index) {
        SkillButton& button = *skillButtons[index];
        button.UpdateInfoByData(upgradeDatas.at(index));
        button.UseSkill.AddUnique(this, &GameScreen::OnUseSkill);
        button.Reloaded.AddUnique(this, &GameScreen::OnReloaded);
    }
}

bool GameScreen::IsSkillUsable(UpgradeType type) const {
    return ScreenIsShow() && std::ranges::any_of(skillButtons, [type](const Ref<SkillButton>& button) {
               return button->IsUsable() && button->Skill() == type;
           });
}

void GameScreen::UpdateEnergy(float value) {
    // The label shows whole points, while the buttons are given the exact value.
    energyText->SetText(FormatText("{0:0}", value));
    for (const Ref<SkillButton>& button : skillButtons) {
        button->SetActivated(value);
    }
}

void GameScreen::EnergyBarFill(float time, float /*energy*/) {
    energyFillImage->FillAmount = 0.0f;
    // Stores the new time and compares the old one with it. If they are equal, the tween is
    // replayed and the text left as it is. On the first call the old time is an empty optional,
    // which equals no number, so a tween is built.
    if (std::exchange(_energyFillTime, time) == time) {
        Tweens::Replay(*energyFillImage, _energyFill);
        return;
    }
    // This tween runs for the old duration, and left alive it would write to the same bar as the
    // new one.
    _energyFill.Kill();
    _energyFill = TweenFill(*energyFillImage, 1.0f, time);
    energyInProgressBarText->SetText(FormatText("+1<sprite=0>/ {0:0.0} sec", time));
}

void GameScreen::OnUseSkill(const UpgradeData& data) {
    // Only whole points are taken: a cost of 2.7 takes 2.
    Run().Energy -= std::trunc(data.GetSkillUseEnergy());
    // Comes after the subtraction, so that the buttons go by what is left.
    UpdateEnergy(Run().Energy);
    Send(UseSkillEvent{data.UpgradeType});
    EventAnalytics::OnUseSkill(data.UpgradeType);
}

void GameScreen::OnReloaded(const UpgradeData& /*data*/) {
    // The energy is the same as before, but the buttons have to be set against it anew after a
    // reload.
    UpdateEnergy(Run().Energy);
}

void GameScreen::UpdateLevelText(std::string_view levelName) {
    levelText->SetText(levelName);
}

void GameScreen::UpdateLevelText(int level) {
    UpdateLevelText(FormatText("Level {0}", level + 1));
}

void GameScreen::UpdateLevelProgressBar(float value) {
    levelProgressMoveBarFill->FillAmount = Clamp01(value);
    PlaceOnProgressBar(*carImage, value);
}

void GameScreen::InitEventData(const std::vector<RoadEventWithPercent>& events) {
    // Markers from an earlier call are hidden first, as the loop below only switches on those it
    // needs.
    for (const Ref<RectTransform>& marker : eventImageTransforms) {
        marker->Owner().SetActive(false);
    }
    // Counted apart from the events, since a boss takes no marker: for an event, a boss and
    // another event, slots 0 and 1 are used.
    size_t slot = 0;
    bool hasBoss = false;
    for (const RoadEventWithPercent& event : events) {
        if (event.EventType == RoadEventType::StopBoss) {
            hasBoss = true;
            continue;
        }
        RectTransform& marker = *eventImageTransforms.at(slot);
        marker.Owner().SetActive(true);
        eventImages.at(slot)->Sprite = spriteByRoadEventType[event.EventType];
        // A spawn at 0.3 is marked at 0.4, and one at 0.95 at the very end, because the sum is
        // clamped.
        PlaceOnProgressBar(marker, event.SpawnAtThisProgress + kMarkerLead);
        ++slot;
    }
    bossImage->Owner().SetActive(hasBoss);
}

void GameScreen::PlaceOnProgressBar(RectTransform& marker, float progress) const {
    // Positions count from the middle of the bar: with a width of 400, a progress of 0.75 lies at
    // 100 and 0 at -200.
    const float fromMiddle = (Clamp01(progress) - 0.5f) * levelProgressBarTransform->Width();
    marker.SetAnchoredPosition({fromMiddle, marker.AnchoredPosition().y});
}

void GameScreen::SetStateForBossHpBar(bool state) {
    bossHpPanel->SetActive(state);
}

void GameScreen::UpdateBossHp(float value, float hp) {
    bossHpBarFill->FillAmount = Clamp01(value);
    bossHpText->SetText(FormatText("Boss: {0:0}", hp));
}

void GameScreen::OnPauseButtonClick() {
    // Continuing returns to the state before the pause, which therefore has to be the ride.
    if (Run().CurrentGameStateType != GameStateType::Ride || _ui->PauseScreen->ScreenIsShow()) {
        return;
    }
    // Halts what runs on scaled time until the scale is set back.
    Time::SetScale(0.0f);
    Send(SetGameStateRequest{GameStateType::Pause});
    _ui->PauseScreen->UpdateView();
    _ui->PauseScreen->SetShowState(true);
    // Refreshed here but not shown; only the pause screen opens.
    _ui->SecondSettingScreen->UpdateView();
    PlayClick();
}

} // namespace Client
