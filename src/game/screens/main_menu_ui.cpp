/*
 * Brings up the menu in a fixed order: each screen gets its dependencies, the garage is spawned
 * under the spawn parent, and the catalogue and the player's progress are then handed to the
 * screens that display them. Most of the screens also receive this root, through which they open
 * and close one another. The last step may reopen the garage for a player whose tutorial was left
 * unfinished there.
 */
#include "game/screens/main_menu_ui.hpp"

#include "game/components/tutorial.hpp"
#include "game/data/scene_data.hpp"
#include "game/services/template_factory.hpp"
#include "game/services/ui_provider.hpp"

#include <utility>
#include <vector>

namespace Client {

void MainMenuUI::Init(SharedData& data, TemplateFactory& templateFactory, AudioService& audioService,
                      EntityWorld& world) {
    _ecsWorld = &world;
    MainMenuScreen->Initialize(*this, data, audioService, world);
    SettingScreen->Initialize(data, audioService);
    GarageScreen->Initialize(*this, data, audioService, world);
    LevelMapScreen->Initialize(*this, data, audioService, world);
    MissionScreen->Initialize(*this, data, audioService, world);
    IdleRewardScreen->Initialize(*this, data, audioService, world);
    StartScreens(data);
    MainMenuScreen->SetShowState(true);

    Transform* spawnPoint = SpawnParent();
    templateFactory.Spawn(data.Templates().GarageTemplate, spawnPoint->Position(), kNoRotation, spawnPoint, false);

    // The offline reward screen refreshes itself from its data whenever it is shown, so the data
    // has to be in place before it is shown below.
    FillScreens(data);
    IdleRewardScreen->SetShowState(true);
    // Comes last because opening the garage hides the offline reward screen; showing that screen
    // afterwards would put it over the garage.
    ResumeGarageTutorial(*data.PlayerData);
}

void MainMenuUI::Register(UiProvider& provider) {
    provider.SetMainMenuUi(this);
}

void MainMenuUI::Unregister(UiProvider& provider) {
    provider.SetMainMenuUi(nullptr);
}

void MainMenuUI::FillScreens(const SharedData& data) const {
    const StaticData& catalogue = *data.StaticData;
    MissionScreen->InitMissionsData(catalogue.Missions);
    MissionScreen->InitCarUpgradeForMissionReward(catalogue.AllUpgradeDataByUpgradeType);
    MissionScreen->InitMissionData(data.RuntimeData->CurrentMissionData, data.PlayerData->MissionIdx);

    // Works on a copy, so that dropping the entries flagged IsNotUpgraded leaves the catalogue
    // whole. The garage pairs what remains with its cards by index, so there must be at least as
    // many cards as entries.
    std::vector<Asset<UpgradeData>> onSale = catalogue.AllUpgrades;
    std::erase_if(onSale, [](const Asset<UpgradeData>& upgrade) { return upgrade->IsNotUpgraded; });
    GarageScreen->InitUpgradeData(std::move(onSale));

    IdleRewardScreen->InitData(catalogue.IdleRewardsData, data.PlayerData->IdleRewardLevel);
}

void MainMenuUI::ResumeGarageTutorial(const PlayerData& player) const {
    const std::optional<TutorialStep> step = player.FirstUnfinishedGarageStep();
    // Both are needed: a garage step still open, and GoToGarage already marked. Otherwise the
    // player stays on the main menu.
    if (step && player.TutrorialStates[TutorialStep::GoToGarage]) {
        MainMenuScreen->OnOpenGarageButtonClick();
        _ecsWorld->NewEntity().Set(StartTutorialRequest{*step});
    }
}

} // namespace Client
