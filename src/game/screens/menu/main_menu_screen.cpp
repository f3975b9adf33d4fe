/*
 * Runs the hub of the menu: it shows the balances and any save warning, and its buttons open the
 * settings, missions, garage and map through the shared root. Changes of view go through
 * SetStateOfMainMenuButtons or UpdateView, and both end in UpdateInternalView, which marks a
 * waiting mission reward and may start its tutorial. The garage is opened by activating its
 * object, the other screens by their show state.
 */
#include "game/screens/menu/main_menu_screen.hpp"

#include "engine/core/text_format.hpp"
#include "engine/ecs/filter.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/components/flow.hpp"
#include "game/components/tutorial.hpp"
#include "game/controls/counters.hpp"
#include "game/data/scene_data.hpp"
#include "game/data/sounds.hpp"
#include "game/screens/main_menu_ui.hpp"

#include <algorithm>

namespace Client {
namespace {

/// In the order of how much progress is at stake: this run's, while its saves fail or are held back, and then the old
/// game's, which is already gone but should not go without a word.
std::optional<std::string> SaveNotice(const Data::SaveStatus& status, bool hasRideStarted) {
    using enum Data::SaveFile::WriteFailure;
    // A failed write returns its message straight away; only None goes on to the milder notices
    // below.
    switch (status.LastWriteFailure) {
    case None: break;
    case DiskFull: return "Progress is not saved: the disk is full.";
    case FolderCannotBeMade: return "Progress is not saved: the save folder cannot be made.";
    case NotAllowed: return "Progress is not saved: the save folder is read-only.";
    case Other: return "Progress is not saved: the save file cannot be written.";
    }
    if (status.IsHeldBack) {
        return "This run is not saved; the unreadable save is kept.";
    }
    // This notice is dropped once a ride has started, while the two above stay for as long as
    // their cause does.
    if (!status.DamagedKeptAs.empty() && !hasRideStarted) {
        return FormatText("The save was damaged, so this is a new game.\nOld save kept as {0}", status.DamagedKeptAs);
    }
    return std::nullopt;
}

} // namespace

void MainMenuScreen::Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) {
    MenuScreen::Initialize(ui, data, audioService, world);
    UpdateMoneyText(Player().Currency);
    UpdateGasolineText(Player().Gasoline);
    // Has to be read before the first notice, which may resize the plate. Every later height is
    // worked out from this one.
    _noticeRowHeight = notSavedGo->GetComponent<RectTransform>().Height();
    ShowSaveNotice();
    data.SaveStatusChanged.Add(this, &MainMenuScreen::ShowSaveNotice);
}

void MainMenuScreen::ShowSaveNotice() {
    // A negative LastLevelIdx means that no ride has been started in this run.
    const bool hasRideStarted = Run().LastLevelIdx >= 0;
    const std::optional<std::string> notice = SaveNotice(Data->SaveStatus(), hasRideStarted);
    notSavedGo->SetActive(notice.has_value());
    if (notice) {
        notSavedText->SetText(*notice);
        FitPlateToNotice();
    }
}

void MainMenuScreen::FitPlateToNotice() const {
    // Counts the line breaks in the text, so the damaged save notice, with one break, makes two
    // rows.
    const auto rows = static_cast<float>(std::ranges::count(notSavedText->Text(), '\n') + 1);
    const float rowHeight = notSavedText->FontSize * TextLayout::kLineHeight;
    RectTransform& plate = notSavedGo->GetComponent<RectTransform>();
    // Sets the full height from the stored one instead of adding to the present one, so repeated
    // notices do not make the plate grow, and a one-row notice shrinks it back.
    plate.SetSize({plate.Width(), _noticeRowHeight + (rows - 1.0f) * rowHeight});
}

void MainMenuScreen::ManualStart() {
    settingsButton->ClickEvent.Add(this, &MainMenuScreen::OnSettingsButtonClick);
    goToMapButton->ClickEvent.Add(this, &MainMenuScreen::OnGoToMapButtonClick);
    missionsButton->ClickEvent.Add(this, &MainMenuScreen::OnMissionsButtonClick);
    garageButton->ClickEvent.Add(this, &MainMenuScreen::OnOpenGarageButtonClick);
    ShowScreen.Add(this, &MainMenuScreen::UpdateView);
}

void MainMenuScreen::UpdateMoneyText(double moneyCount) {
    ShowAmount(*moneyText, moneyCount);
}

void MainMenuScreen::UpdateGasolineText(double amount) {
    ShowAmount(*gasolineText, amount);
}

void MainMenuScreen::SetStateOfMainMenuButtons(bool state) {
    mainMenuButtons->SetActive(state);
    // Stays on whatever the state, so the garage can be reached even while the other buttons are
    // put away.
    garageButton->Owner().SetActive(true);
    // Comes after the switch, because it checks which buttons are active by then.
    UpdateInternalView();
}

void MainMenuScreen::DisableAll() {
    SetStateOfMainMenuButtons(false);
    garageScreen->SetActive(false);
}

void MainMenuScreen::UpdateView() {
    currentZonePanel->UpdateInfoByData(Data->CurrentLevel(), Player().EventLevelIdx);
    garageButton->Owner().SetActive(true);
    UpdateInternalView();
}

void MainMenuScreen::UpdateInternalView() {
    buttonCanvas->OverrideSorting = false;
    const bool isRewardWaiting = Run().IsHaveRewardForMission();
    missionsAttentionGo->SetActive(isRewardWaiting);

    // Looks at the whole hierarchy, so a missions button under a hidden parent counts as out of
    // reach, and the tutorial does not point at something the player cannot see.
    const bool areMissionsInReach =
        !garageScreen->IsActiveInHierarchy() && missionsButton->Owner().IsActiveInHierarchy();
    // Once the step is marked in the player's data, a waiting reward gets only the attention mark.
    if (isRewardWaiting && areMissionsInReach && !Player().TutrorialStates[TutorialStep::GoToMission]) {
        Send(StartTutorialRequest{TutorialStep::GoToMission});
    }
}

void MainMenuScreen::OnOpenMainMenuButtonClick() {
    // Closes the garage first, so that the refresh at the end finds it closed and can start the
    // mission tutorial.
    DisableAll();
    PlayClick();
    SetStateOfMainMenuButtons(true);
}

void MainMenuScreen::OnOpenGarageButtonClick() {
    // Switches the garage off before it is switched on below, so that its enable handler runs, and
    // its cards and lines are refreshed, even if it was already open.
    DisableAll();
    PlayClick();
    _audioService->Stop(Sounds::CarSound);
    _ui->IdleRewardScreen->SetInfoShowState(false);
    _ui->IdleRewardScreen->SetShowState(false);
    garageScreen->SetActive(true);
}

void MainMenuScreen::OnSettingsButtonClick() {
    _ui->SettingScreen->SetShowState(true);
    PlayClick();
}

void MainMenuScreen::OnMissionsButtonClick() {
    _ui->MissionScreen->SetShowState(true);
    PlayClick();
}

void MainMenuScreen::OnGoToMapButtonClick() {
    // Uses the scene's map point; the level map's back button turns the camera to the garage point
    // again.
    TurnCameraTo(CameraType::ToMap, *SharedData::SceneData()->MapCameraPoint);
    PlayClick();
    SetStateOfMainMenuButtons(false);
    _ui->IdleRewardScreen->SetShowState(false);
    _ui->LevelMapScreen->SetShowState(true);
    _ui->LevelMapScreen->UpdateLevelText(Player().EventLevelIdx);
    ShowPinsUpTo(Player().EventLevelIdx);
}

void MainMenuScreen::ShowPinsUpTo(int level) const {
    for (const auto& [entity, garage] : Filter<GarageProvider>{*_ecsWorld}) {
        for (int pin = 0; pin < std::ssize(garage.Pins); ++pin) {
            // Levels count from 0, so level 2 shows pins 0, 1 and 2. A level beyond the last pin
            // shows them all.
            garage.Pins[pin]->SetActive(pin <= level);
        }
    }
}

} // namespace Client
