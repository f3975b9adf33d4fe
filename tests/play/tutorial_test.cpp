#include "game/components/tutorial.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "support/game.hpp"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace Testing {
namespace {

using enum TutorialStep;
using testing::ElementsAre;

constexpr const char* kHand = "TutorialHand";

/// Taps where the hand points, once the screens have come to rest. Answers the step that it belonged to.
TutorialStep FollowHand(Game& game) {
    game.RideUntil(Shown(kHand));
    const TutorialStep step = game.Player().CurrentTutorialStep;
    game.Wait(500ms);
    game.TapAt(Vec2{game.Object(kHand).Position()});
    EXPECT_TRUE(game.Player().TutrorialStates[step]) << "The hand missed the target of " << ToString(step);
    game.WaitForModule();
    return step;
}

/// The first ride is over, and the garage's steps are next.
Scenario AfterFirstRide(double money) {
    return Scenario{}.With([money](SharedData& data) {
        data.PlayerData->Currency = money;
        for (const TutorialStep step : {GoToMap, GoToLevel, SkillUse, GoToGarage}) {
            data.PlayerData->TutrorialStates[step] = true;
        }
    });
}

TEST(Tutorial, TheHandLeadsFromTheFirstLaunchToTheFirstMissionReward) {
    Game game;
    std::vector<TutorialStep> steps;
    while (!game.Player().TutrorialStates[GetRewardForFirstMission] && !HasFailure()) {
        steps.push_back(FollowHand(game));
    }
    EXPECT_THAT(steps, ElementsAre(GoToMap, GoToLevel, SkillUse, GoToGarage, BuyFlamethrower, UpgradeAttack,
                                   EndUpgradeTutorial, GoToMission, GetRewardForFirstMission));
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 1);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Attack], 1);
    EXPECT_EQ(game.Player().MissionIdx, 1);

    // Every lifted target is back under the screens that open over it.
    game.Tap("closePanelButton");
    game.Tap("settingsButton");
    EXPECT_FALSE(game.CanTap("goToMapButton"));
    EXPECT_FALSE(game.CanTap("missionsButton"));
    EXPECT_FALSE(game.IsShown(kHand));
}

TEST(Tutorial, QuittingAtEveryStepTrapsNoOne) {
    Game game;
    std::set<TutorialStep> quitAt;
    while (!quitAt.contains(GetRewardForFirstMission) && !HasFailure()) {
        if (!game.IsShown(kHand) && game.CanTap("goToMapButton")) {
            game.StartRide();
        }
        game.RideUntil(Shown(kHand));
        if (quitAt.insert(game.Player().CurrentTutorialStep).second) {
            game.Restart();
        } else {
            FollowHand(game);
        }
    }
    EXPECT_EQ(quitAt.size(), 9U);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 1);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Attack], 1);

    game.Tap("missionsButton");
    game.Tap("getRewardButton");
    EXPECT_EQ(game.Player().MissionIdx, 1);
}

TEST(Tutorial, OnlyTheTargetTakesTaps) {
    Game game{AfterFirstRide(10'000.0)};
    game.Wait(500ms);
    for (const char* other : {"AttackCard/buyButton", "NitroCard/buyButton", "HealthCard/buyButton", "backButton"}) {
        game.TapBlindly(other);
    }
    EXPECT_EQ(game.Player().Currency, 10'000.0);
    EXPECT_TRUE(game.CanTap("FlamethrowerCard/buyButton"));
}

TEST(Tutorial, AStepThatIsArmedOrDoneDoesNotStartAgain) {
    Game game;
    const auto askForTheFirstStep = [&game] {
        game.World().NewEntity().Set(StartTutorialRequest{GoToMap});
        game.Step();
    };
    askForTheFirstStep();
    EXPECT_EQ(FollowHand(game), GoToMap);
    EXPECT_FALSE(game.Player().TutrorialStates[GoToLevel]);
    for (auto [entity, target] : Filter<TutorialProvider>{game.World()}) {
        EXPECT_EQ(target.UiElementCanvas->SortingOrder == 1000, target.TutorialStep == GoToLevel);
    }

    askForTheFirstStep();
    EXPECT_EQ(FollowHand(game), GoToLevel);
}

TEST(Tutorial, PurchasesThatCannotBePaidAreSkipped) {
    Game game{AfterFirstRide(0.0)};
    game.Step(5);
    EXPECT_EQ(FollowHand(game), EndUpgradeTutorial);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 0);
    game.StartRide();
}

TEST(Tutorial, AWaitingMissionRewardDoesNotInterruptTheGarageSteps) {
    Game game{AfterFirstRide(10'000.0).With([](SharedData& data) { data.PlayerData->Missions[0].IsCompleted = true; })};
    for (const TutorialStep step : {BuyFlamethrower, UpgradeAttack, EndUpgradeTutorial, GoToMission}) {
        game.World().NewEntity().Set(StartTutorialRequest{GoToMission});
        game.Step();
        EXPECT_EQ(FollowHand(game), step);
    }
}

TEST(Tutorial, TimeIsNotFrozenForASkillThatHasNoButton) {
    Game game{AtLevel(1).WithUpgrade(UpgradeType::SpeedUpMachineGun, 0).With([](SharedData& data) {
        data.PlayerData->TutrorialStates[SkillUse] = false;
    })};
    const float cost = game.Data().Upgrade(UpgradeType::SpeedUpMachineGun).SkillUseEnergy.GetValueByLevel(1);
    game.RideUntil({"the energy is past the skill's cost", [cost](Game& game) { return game.Run().Energy > cost; }},
                   60s);
    EXPECT_FALSE(game.IsShown(kHand));
}

TEST(Tutorial, UsingTheSkillLetsTimeRunWhicheverHearsTheTapFirst) {
    for (const bool isButtonLast : {false, true}) {
        SCOPED_TRACE(isButtonLast ? "the tutorial hears the tap first" : "the skill's button hears the tap first");
        Game game{AtLevel(1).With([](SharedData& data) { data.PlayerData->TutrorialStates[SkillUse] = false; })};
        game.RideUntil(Shown(kHand), 60s);
        ASSERT_EQ(Time::Scale(), 0.0f);
        if (isButtonLast) { // Setting the buttons up again puts their handlers behind the tutorial's.
            auto& screen = game.Object("GameScreen").GetComponent<GameScreen>();
            screen.InitUseSkillButtons(game.Data().StaticData->Skills);
            screen.UpdateEnergy(game.Run().Energy);
        }
        const float energy = game.Run().Energy;
        game.Tap("SpeedUpMachineGun/skillButton");
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_TRUE(game.Player().TutrorialStates[SkillUse]);
        EXPECT_LT(game.Run().Energy, energy);
        EXPECT_FALSE(game.IsShown(kHand));
    }
}

} // namespace
} // namespace Testing
