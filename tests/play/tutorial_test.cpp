#include "engine/render/camera.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/components/car.hpp"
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

Rect OnScreen(const SceneObject& object) {
    return object.GetComponent<RectTransform>().ScreenRect();
}

/// How much of the rectangle the widget hides, from 0 to 1.
float ShareHidden(const SceneObject& cover, const Rect& rect) {
    constexpr int kSteps = 10;
    int hidden = 0;
    for (int x = 0; x < kSteps; ++x) {
        for (int y = 0; y < kSteps; ++y) {
            hidden += cover.GetComponent<RectTransform>().Contains(rect.At((Vec2{x, y} + 0.5f) / float{kSteps}));
        }
    }
    return static_cast<float>(hidden) / (kSteps * kSteps);
}

/// A label of a locked card that its lock covers.
bool IsUnderALock(const Label& label) {
    for (const SceneObject* object = &label.Owner(); object; object = object->Parent()) {
        if (object->Name == "openedByMissionGo") {
            return false;
        }
        if (const SceneObject* lock = object->FindChild("openedByMissionGo"); lock && lock->IsActiveSelf()) {
            return true;
        }
    }
    return false;
}

/// What the dispatcher talks about at a step, besides its target: points on screen that his box must leave in view.
std::vector<Vec2> TalkedAbout(Game& game, TutorialStep step) {
    std::vector<Vec2> points;
    const auto seen = [&points](const Vec3& world) { points.emplace_back(Camera::Main()->WorldToScreen(world)); };
    switch (step) {
    case SkillUse: points.push_back(OnScreen(game.Object("energyInProgressBarText")).Center()); break;
    case GoToLevel:
        for (int pin = 1; pin <= 12; ++pin) {
            seen(game.Object(FormatText("Pin{0}", pin)).Position());
        }
        break;
    case GetRewardForFirstMission:
        for (int mission = 1; mission <= 6; ++mission) {
            const Rect entry = OnScreen(game.Object(FormatText("Mission{0}", mission)));
            points.insert(points.end(), {entry.At({0.2f, 0.2f}), entry.Center(), entry.At({0.8f, 0.8f})});
        }
        break;
    case GoToGarage: break;
    default: { // In the garage and the main menu, the car: its wheels, its turret and what is bolted on.
        const CarProvider& car = game.Car().Get<CarProvider>();
        for (const Ref<SceneObject>& wheel : {car.View.WheelFL, car.View.WheelFR, car.View.WheelBL, car.View.WheelBR}) {
            seen(wheel->Position());
        }
        seen(car.MachineGun->Position());
        // A part that is not bought has no place to keep in view yet: its point is where it will go, which may be in
        // the air above the turret.
        for (const auto& [type, view] : car.Upgrades) {
            if (view.UpgradePoint && game.Player().UpgradesLevel[type] > 0) {
                seen(view.UpgradePoint->Position());
            }
        }
    }
    }
    return points;
}

TEST(Tutorial, TheHandAndTheDispatcherLeaveInViewWhatTheyShowAtEveryShape) {
    for (const glm::ivec2& size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{2400, 1080}}) {
        Game game;
        game.Runtime().Resize(size);
        while (!game.Player().TutrorialStates[GetRewardForFirstMission] && !HasFailure()) {
            game.RideUntil(Shown(kHand));
            game.Wait(2s); // The camera and the screens have come to rest.
            const TutorialStep step = game.Player().CurrentTutorialStep;
            SCOPED_TRACE(FormatText("{0} at {1}x{2}", step, size.x, size.y));
            const SceneObject& finger = game.Object(kHand + std::string{"/Finger"});
            const SceneObject& speech = game.Object("Speech");
            std::vector<Vec2> shown = TalkedAbout(game, step);

            for (auto [entity, target] : Filter<TutorialProvider>{game.World()}) {
                if (target.TutorialStep == step) {
                    const Rect button = OnScreen(target.Button->Owner());
                    EXPECT_TRUE(target.Button->Owner().GetComponent<RectTransform>().Contains(
                        Vec2{game.Object(kHand).Position()}))
                        << "the hand points past its target";
                    shown.insert(shown.end(), {button.At({0.1f, 0.1f}), button.Center(), button.At({0.9f, 0.9f})});
                }
            }
            for (const Vec2& point : shown) {
                EXPECT_FALSE(speech.GetComponent<RectTransform>().Contains(point) ||
                             speech.FindChild("Portrait")->GetComponent<RectTransform>().Contains(point))
                    << "the dispatcher hides " << point.x << ", " << point.y;
            }
            for (const char* root : {"MainMenuUI", "GameUI"}) {
                if (const SceneObject* ui = game.Find(root)) {
                    for (const Label* label : ui->FindAllInChildren<Label>()) {
                        if (!label->Text().empty() && !IsUnderALock(*label)) {
                            EXPECT_LT(ShareHidden(finger, label->Area().ScreenRect()), 0.2f)
                                << "the hand hides \"" << label->Text() << "\"";
                        }
                    }
                }
            }
            game.TapAt(Vec2{game.Object(kHand).Position()});
            ASSERT_TRUE(game.Player().TutrorialStates[step]);
            game.WaitForModule();
        }
    }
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
