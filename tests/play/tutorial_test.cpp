/*
 * Plays the tutorial as a player would, by waiting for the pointing hand and tapping where it
 * points, and checks the saved progress after the tap. CurrentTutorialStep names the step that the
 * hand belongs to, and TutrorialStates records which steps are done. One test also measures the
 * picture: it samples labels and icons as points on screen and asks whether the hand or the
 * dispatcher's box lies over them. The others restart, run short of money, send extra requests or
 * reorder tap handlers, and check that the steps still go on in order. Loops over the steps also
 * end on a failure, because a step that does not finish would repeat forever.
 */
#include "engine/content/content.hpp"
#include "engine/core/markup.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/components/car.hpp"
#include "game/components/tutorial.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "support/game.hpp"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // The step is read before the tap, because the tap may already make the next one current.
    const TutorialStep step = game.Player().CurrentTutorialStep;
    game.Wait(500ms);
    game.TapAt(Vec2{game.Object(kHand).Position()});
    EXPECT_TRUE(game.Player().TutrorialStates[step]) << "The hand missed the target of " << ToString(step);
    // The tap may lead to another module, so the caller gets the game back only once that has been
    // waited for.
    game.WaitForModule();
    return step;
}

/// The first ride is over, and the garage's steps are next.
Scenario AfterFirstRide(double money) {
    // With these four steps done, BuyFlamethrower is next. The money decides whether the purchases
    // can be paid: 10'000 is enough for both, and with 0 they are passed over.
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
        game.RideUntil(Shown(kHand));
        if (game.Player().CurrentTutorialStep == GoToGarage) { // The dispatcher calls the button what it says.
            const std::string menu = game.Text("LevelCompleteScreen/hideScreenAndGoToMainMenuButton");
            // The expected line is built from the button's own text, so a renamed button fails
            // here unless the dispatcher's line follows it.
            EXPECT_EQ(WithoutMarkup(game.Text("GoToGarageTutorial/Line")),
                      "Good haul! Tap " + menu + ": we'll bolt on something nasty in the garage.");
        }
        steps.push_back(FollowHand(game));
    }
    EXPECT_THAT(steps, ElementsAre(GoToMap, GoToLevel, SkillUse, GoToGarage, BuyFlamethrower, UpgradeAttack,
                                   EndUpgradeTutorial, GoToMission, GetRewardForFirstMission));
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 1);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Attack], 1);
    EXPECT_EQ(game.Player().MissionIdx, 1);

    // Every lifted target is back under the screens that open over it.
    game.Tap("closePanelButton");
    // The settings panel has to cover buttons that the tutorial had raised above the other
    // screens. One that stayed raised could still be tapped through it.
    game.Tap("settingsButton");
    EXPECT_FALSE(game.CanTap("goToMapButton"));
    EXPECT_FALSE(game.CanTap("missionsButton"));
    EXPECT_FALSE(game.IsShown(kHand));
}

Rect OnScreen(const SceneObject& object) {
    return object.GetComponent<RectTransform>().ScreenRect();
}

/// A label or an icon of a locked card that its lock covers.
bool IsUnderALock(const SceneObject& widget) {
    for (const SceneObject* object = &widget; object; object = object->Parent()) {
        // This comes before the search for a lock: the lock's own label and icon stay readable,
        // yet one level higher their card would report them as covered.
        if (object->Name == "openedByMissionGo") {
            return false;
        }
        if (const SceneObject* lock = object->FindChild("openedByMissionGo"); lock && lock->IsActiveSelf()) {
            return true;
        }
    }
    return false;
}

/// The interface's own drawings: panels, glows, rays, the hand. Hiding them hides nothing that a player reads.
std::set<const Sprite*> Chrome() {
    std::set<const Sprite*> chrome;
    for (const auto& file : std::filesystem::directory_iterator{Content::Folder() / "sprites/ui"}) {
        chrome.insert(Content::Load<Sprite>("sprites/ui/" + file.path().filename().string()).Get());
    }
    return chrome;
}

/// What a player reads: the lines of a label, or an icon. Points on screen, spread over it closer than a stroke of
/// a letter.
struct Readable {
    std::string What;
    std::vector<Vec2> Points;
};

// Lays a grid over the local rectangle and turns it into world points. A rectangle of 32 by 14
// shrinks to 30 by 12, which gives 11 columns and 5 rows, 55 points that lie 3 units apart.
Readable Spread(const std::string& what, const SceneObject& object, const Rect& local) {
    constexpr float kSpacing = 3.0f; // In canvas units.
    constexpr float kInset = 1.0f;   // What the letters and drawings leave bare at their edges.
    Readable readable{object.Parent() ? what + " on " + object.Parent()->Name : what, {}};
    const Rect inner{local.Min + kInset, local.Max - kInset};
    // The extra one puts points on both borders. A rectangle thinner than the two insets would
    // have a negative size, so it is clamped to zero and still gets one row or column.
    const glm::ivec2 steps = glm::ivec2{glm::ceil(glm::max(inner.Size(), 0.0f) / kSpacing)} + 1;
    for (int x = 0; x < steps.x; ++x) {
        for (int y = 0; y < steps.y; ++y) {
            // With a single column or row the divisor would be zero; the lower limit of 1 makes
            // the share 0 instead.
            const Vec2 share = Vec2{x, y} / glm::max(Vec2{steps - 1}, 1.0f);
            readable.Points.emplace_back(object.ToWorld({inner.At(share), 0.0f}));
        }
    }
    return readable;
}

/// Every label and icon that is shown below the object, but not those that a lock covers.
std::vector<Readable> ReadablesOf(const SceneObject& root, const std::set<const Sprite*>& chrome) {
    std::vector<Readable> found;
    for (const Label* label : root.FindAllInChildren<Label>()) {
        if (!label->Text().empty() && label->Color.A > 0.0f && !IsUnderALock(label->Owner())) {
            found.push_back(Spread('"' + label->Text() + '"', label->Owner(), label->TextArea()));
        }
    }
    for (const Image* image : root.FindAllInChildren<Image>()) {
        // Images with a Slice are passed over like the chrome, and fully transparent ones hide
        // nothing by being covered.
        if (image->Sprite && image->Slice == 0.0f && image->Color.A > 0.0f && !chrome.contains(image->Sprite.Get()) &&
            !IsUnderALock(image->Owner())) {
            found.push_back(Spread("the icon " + image->Owner().Name, image->Owner(), image->Area().LocalRect()));
        }
    }
    return found;
}

/// Where the hand shows over a beat of its bob, in its own space: the drawing of the finger at every height it
/// reaches, and the ring at its widest.
struct HandReach {
    // Points into the scene, so a HandReach may be used only while this hand exists. The test is
    // done with it before it taps.
    const SceneObject* Hand;
    Rect Finger; ///< At rest.
    // Both limits start at zero, so the resting height is within the range even if the hand is
    // watched only above or below it.
    float LowestBob = 0.0f;
    float HighestBob = 0.0f;
    Raster Drawing;
    Vec2 RingCentre;
    float RingRadius;

    // Takes a point on screen into the hand's space and tries the ring first, then the finger at a
    // series of heights. One opaque pixel under the point is enough.
    bool Covers(const Vec2& point) const {
        const Vec2 local{Hand->ToLocal({point, 0.0f})};
        if (glm::distance(local, RingCentre) < RingRadius) {
            return true;
        }
        constexpr float kStep = 2.0f; // In canvas units, finer than the drawing's outline.
        // A bob from -5 to 5 gives 5 steps and so 6 heights: -5, -3, -1, 1, 3 and 5. Rounding up
        // keeps the gaps at 2 units or less.
        const int steps = static_cast<int>(std::ceil((HighestBob - LowestBob) / kStep));
        for (int step = 0; step <= steps; ++step) {
            // A hand that does not bob has no steps, and dividing by them would give no usable
            // height.
            const float bob = steps == 0 ? LowestBob : glm::mix(LowestBob, HighestBob, float(step) / float(steps));
            // The point is moved back by the bob instead of moving the drawing, so one raster
            // serves for every height.
            const Vec2 share = (local - Vec2{0.0f, bob} - Finger.Min) / Finger.Size();
            // The raster's rows run downwards while the y axis runs upwards, hence the flip: a
            // share of 0.75 in a drawing 100 pixels high is row 25.
            const glm::ivec2 pixel{share.x * Drawing.Size.x, (1.0f - share.y) * Drawing.Size.y};
            // The bounds are tested first because the pixel is used as an index right after. The
            // channel at offset 3 is the alpha, so the transparent surroundings of the finger
            // cover nothing.
            if (glm::all(glm::greaterThanEqual(pixel, glm::ivec2{0})) && glm::all(glm::lessThan(pixel, Drawing.Size)) &&
                Drawing.Pixels[(pixel.y * Drawing.Size.x + pixel.x) * Raster::kChannels + 3] > 0) {
                return true;
            }
        }
        return false;
    }
};

// Steps the game for 60 frames to find the limits of the bob. Positions on screen that were taken
// before the call may no longer hold after it.
HandReach WatchTheHand(Game& game) {
    const SceneObject& hand = game.Object(kHand);
    const SceneObject& finger = *hand.FindChild("Finger");
    const auto& place = finger.GetComponent<RectTransform>();
    const Rect ring = hand.FindChild("Ripple")->GetComponent<RectTransform>().RectInParent();
    // The finger is rasterized at its own height in canvas units, so a pixel of the drawing is
    // about one unit.
    HandReach reach{.Hand = &hand,
                    .Finger = place.RectInParent(),
                    .Drawing = finger.GetComponent<Image>().Sprite->Rasterize(static_cast<int>(place.Height())),
                    .RingCentre = ring.Center(),
                    .RingRadius = ring.Size().x / 2.0f};
    float sideways = 0.0f;
    for (int frame = 0; frame < 60; ++frame) { // A second, longer than a beat.
        sideways = glm::max(sideways, glm::abs(place.Offset().x));
        reach.LowestBob = glm::min(reach.LowestBob, place.Offset().y);
        reach.HighestBob = glm::max(reach.HighestBob, place.Offset().y);
        game.Step();
    }
    // Covers shifts the finger only up and down, so any sideways movement would make its answers
    // wrong.
    EXPECT_EQ(sideways, 0.0f) << "the hand bobs sideways, which this does not follow";
    return reach;
}

/// The outer band of the hand's target, where the fingertip and its ring rest.
bool IsOnTheEdge(const RectTransform& target, const Vec2& point) {
    constexpr float kEdge = 12.0f; // In canvas units.
    const Rect rect = target.ScreenRect();
    // Turns canvas units into screen units by the target's own scale. A target 200 units wide that
    // takes up 300 on screen gets a band of 12 * 300 / 200 = 18.
    const float band = kEdge * rect.Size().x / target.Width();
    return rect.Contains(point) && !Rect{rect.Min + band, rect.Max - band}.Contains(point);
}

/// What the dispatcher talks about at a step, besides the target: widgets whose labels and icons his box must leave
/// in view, and points in the world.
struct Subject {
    std::vector<const SceneObject*> Widgets;
    std::vector<Vec2> Points;
};

// Chooses by step what has to stay visible. Widgets are sampled later through ReadablesOf, while
// world positions are projected here and now, so the camera must already be at rest.
Subject TalkedAbout(Game& game, TutorialStep step) {
    Subject subject;
    const auto seen = [&subject](const Vec3& world) {
        subject.Points.emplace_back(Camera::Main()->WorldToScreen(world));
    };
    switch (step) {
    case SkillUse: subject.Widgets.push_back(&game.Object("GameScreen/Energy")); break;
    case GoToLevel:
        for (int pin = 1; pin <= 12; ++pin) {
            seen(game.Object(FormatText("Pin{0}", pin)).Position());
        }
        break;
    case GetRewardForFirstMission: {
        const Rect strip = OnScreen(game.Object("scrollRect"));
        for (int mission = 1; mission <= 12; ++mission) {
            const SceneObject& entry = game.Object(FormatText("Mission{0}", mission));
            // An entry that the scroll strip cuts off equals no intersection with it and is left
            // out; only entries wholly inside the strip have to stay clear of the box.
            if (OnScreen(entry).Intersection(strip) == OnScreen(entry)) {
                subject.Widgets.push_back(&entry);
            }
        }
        subject.Widgets.push_back(&game.Object("tasksContent"));
        break;
    }
    case GoToGarage: subject.Widgets.push_back(&game.Object("LevelCompleteScreen/Panel")); break;
    default: { // In the garage and the main menu, the car: its wheels, its turret and what is bolted on.
        const CarProvider& car = game.Car().Get<CarProvider>();
        for (const Ref<SceneObject>& wheel : {car.View.WheelFL, car.View.WheelFR, car.View.WheelBL, car.View.WheelBR}) {
            seen(wheel->Position());
        }
        seen(car.MachineGun->Position());
        // A part that is not bought has no place to keep in view yet: its point is where it will go, which may be in
        // the air above the turret.
        for (const auto& [type, view] : car.Upgrades) {
            // An upgrade may have no UpgradePoint at all, so the pointer is tested before the
            // level.
            if (view.UpgradePoint && game.Player().UpgradesLevel[type] > 0) {
                seen(view.UpgradePoint->Position());
            }
        }
    }
    }
    return subject;
}

/// Starts a new game at each shape, each time with the save in another kind of trouble, so that the main menu's notice
/// about it is up beside the hand and the dispatcher.
struct Shape {
    glm::ivec2 Size;
    const char* Trouble; ///< What the game logs about it.
    // Runs after the log has been told what to expect and before the window is resized.
    std::function<void(Game&)> Make;
};

// The first shape's save is JSON that breaks off before its closing brace, so it cannot be parsed.
const Shape kShapes[] = {
    {{960, 720},
     "damaged",
     [](Game& game) { game.Restart([&game] { std::ofstream{game.SaveFile()} << R"({"Currency":9)"; }); }},
    {{1280, 720},
     "could not be saved", // From the end of the first ride on.
     [](Game& game) {
         // An ordinary file takes the place of the save's folder. No path below a file can be
         // created, so every later save fails while the game itself runs on.
         std::filesystem::remove_all(game.SaveFile().parent_path());
         std::ofstream{game.SaveFile().parent_path()} << "";
     }},
    {{2400, 1080},
     "saves nothing over it",
     [](Game& game) {
         game.Restart([&game] {
             // The old save has to go first, since mkfifo fails on a path that exists.
             std::filesystem::remove(game.SaveFile());
             // A named pipe exists but is no regular file, and a plain open for reading would
             // block on it until a writer came.
             mkfifo(game.SaveFile().c_str(), 0644);
         });
     }},
};

TEST(Tutorial, TheHandAndTheDispatcherLeaveInViewWhatTheyShowAtEveryShape) {
    for (const auto& [size, trouble, make] : kShapes) {
        Game game;
        // Expected before the trouble is made, because a restart may log it at once.
        game.Log.Expect(trouble);
        game.Log.Expect("is not saved");
        make(game);
        game.Runtime().Resize(size);
        const std::set<const Sprite*> chrome = Chrome();
        while (!game.Player().TutrorialStates[GetRewardForFirstMission] && !HasFailure()) {
            game.RideUntil(Shown(kHand));
            game.Wait(2s); // The camera and the screens have come to rest.
            const TutorialStep step = game.Player().CurrentTutorialStep;
            SCOPED_TRACE(FormatText("{0} at {1}x{2}", step, size.x, size.y));
            // Watching comes before collecting the subject, since it runs 60 more frames. From
            // TalkedAbout to the tap no frame passes, so the points and the rectangles belong to
            // the same picture.
            const HandReach hand = WatchTheHand(game);
            Subject subject = TalkedAbout(game, step);

            const RectTransform* target = nullptr;
            for (auto [entity, provider] : Filter<TutorialProvider>{game.World()}) {
                if (provider.TutorialStep == step) {
                    target = &provider.Button->Owner().GetComponent<RectTransform>();
                    // Beyond the button itself, the whole element that the tutorial lifts has to
                    // stay readable.
                    subject.Widgets.push_back(&provider.UiElementCanvas->Owner());
                }
            }
            // Ends the test here if no provider belongs to the step, as the lines below
            // dereference the target.
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(target->Contains(Vec2{game.Object(kHand).Position()})) << "the hand points past its target";
            if (game.IsShown("notSavedGo") && !game.IsShown("MissionScreen")) {
                subject.Widgets.push_back(&game.Object("notSavedGo"));
            }

            const SceneObject& speech = game.Object("Speech");
            EXPECT_FALSE(speech.FindChild("Line")->GetComponent<Label>().IsClipped()) << "the dispatcher's line is cut";
            const std::vector<RectTransform*> box = speech.FindAllInChildren<RectTransform>();
            // Only parts with an Image count, as a bare RectTransform draws nothing. The part's
            // full rectangle is taken as opaque.
            const auto isBehindTheBox = [&box](const Vec2& point) {
                return std::ranges::any_of(box, [&point](const RectTransform* part) {
                    return part->Owner().FindComponent<Image>() && part->Contains(point);
                });
            };
            const Rect button = target->ScreenRect();
            // The corners are taken 2% inside the button, at 2 and 98 for a width of 100, so a box
            // that merely touches its border passes.
            subject.Points.insert(subject.Points.end(), {button.At({0.02f, 0.02f}), button.At({0.02f, 0.98f}),
                                                         button.At({0.98f, 0.02f}), button.At({0.98f, 0.98f})});
            for (const Vec2& point : subject.Points) {
                EXPECT_FALSE(isBehindTheBox(point)) << "the dispatcher hides " << point.x << ", " << point.y;
            }
            for (const SceneObject* widget : subject.Widgets) {
                for (const Readable& readable : ReadablesOf(*widget, chrome)) {
                    EXPECT_FALSE(std::ranges::any_of(readable.Points, isBehindTheBox))
                        << "the dispatcher hides " << readable.What << " of " << widget->Name;
                }
            }

            // Whichever of the two roots the current module has is searched; the other is not
            // found and is skipped.
            for (const char* root : {"MainMenuUI", "GameUI"}) {
                if (const SceneObject* ui = game.Find(root)) {
                    for (const Readable& readable : ReadablesOf(*ui, chrome)) {
                        // The finger has to rest somewhere, so it may overlap the target's outer
                        // band. Anywhere else a single covered point fails the check.
                        EXPECT_FALSE(std::ranges::any_of(
                            readable.Points,
                            [&](const Vec2& point) { return hand.Covers(point) && !IsOnTheEdge(*target, point); }))
                            << "the hand hides " << readable.What;
                    }
                }
            }
            game.TapAt(Vec2{game.Object(kHand).Position()});
            // An assertion instead of an expectation, so a missed tap stops the test before it
            // waits for a module.
            ASSERT_TRUE(game.Player().TutrorialStates[step]);
            game.WaitForModule();
        }
    }
}

TEST(Tutorial, QuittingAtEveryStepTrapsNoOne) {
    Game game;
    std::set<TutorialStep> quitAt;
    while (!quitAt.contains(GetRewardForFirstMission) && !HasFailure()) {
        // After a restart the next step may not be due in the menu yet, so a ride is started to
        // bring it on.
        if (!game.IsShown(kHand) && game.CanTap("goToMapButton")) {
            game.StartRide();
        }
        game.RideUntil(Shown(kHand));
        // The insertion succeeds only when a step is met for the first time. GoToMap, for example,
        // is quit on the first meeting and followed on the second.
        if (quitAt.insert(game.Player().CurrentTutorialStep).second) {
            game.Restart();
        } else {
            FollowHand(game);
        }
    }
    // Nine is the number of steps in the full run from the first launch to the first reward, so
    // none was passed over.
    EXPECT_EQ(quitAt.size(), 9U);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 1);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Attack], 1);

    // The loop ends with the restart at the last step, before its hand is followed. The reward is
    // therefore collected without the tutorial's help.
    game.Tap("missionsButton");
    game.Tap("getRewardButton");
    EXPECT_EQ(game.Player().MissionIdx, 1);
}

TEST(Tutorial, ACrashAtTheFirstWonLevelGoesOnWithTheGarageOnTheNextLevel) {
    Game game;
    // The work is done in the condition: FollowHand plays one step per turn, and SkillUse is the
    // last one played.
    while (FollowHand(game) != SkillUse && !HasFailure()) {
    }
    game.RideUntil(Shown(kHand));
    ASSERT_EQ(game.Player().CurrentTutorialStep, GoToGarage);
    const double money = game.Player().Currency;
    game.Step(2);
    // The save is copied while the game runs and put back during the restart. Whatever the closing
    // game might write is replaced, so the next start sees what a crash would have left.
    const std::string left = ReadFile(game.SaveFile());
    game.Restart([&game, &left] { ReplaceFile(game.SaveFile(), left); });
    EXPECT_EQ(game.Player().Currency, money);
    EXPECT_EQ(game.Player().EventLevelIdx, 1);
    game.RideUntil(Shown(kHand));
    // GoToGarage was never tapped, yet the next hand is already at the purchase inside the garage.
    EXPECT_EQ(game.Player().CurrentTutorialStep, BuyFlamethrower);
    EXPECT_TRUE(game.IsShown("GarageScreen"));
}

TEST(Tutorial, OnlyTheTargetTakesTaps) {
    Game game{AfterFirstRide(10'000.0)};
    game.Wait(500ms);
    for (const char* other : {"AttackCard/buyButton", "NitroCard/buyButton", "HealthCard/buyButton", "backButton"}) {
        game.TapBlindly(other);
    }
    // Unchanged money shows that none of the three other cards sold anything, and the
    // flamethrower's button can still be tapped only if backButton did not leave the garage.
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
        // Compares two conditions, so it fails both when the current target is not lifted and when
        // another one still is, such as GoToMap after being asked for twice.
        EXPECT_EQ(target.UiElementCanvas->SortingOrder == 1000, target.TutorialStep == GoToLevel);
    }

    // GoToMap is done by now; asking for it again must leave the hand on GoToLevel.
    askForTheFirstStep();
    EXPECT_EQ(FollowHand(game), GoToLevel);
}

TEST(Tutorial, PurchasesThatCannotBePaidAreSkipped) {
    Game game{AfterFirstRide(0.0)};
    game.Step(5);
    // BuyFlamethrower and UpgradeAttack cannot be paid with nothing, so the first hand to appear
    // belongs to the step after them.
    EXPECT_EQ(FollowHand(game), EndUpgradeTutorial);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 0);
    game.StartRide();
}

TEST(Tutorial, AWaitingMissionRewardDoesNotInterruptTheGarageSteps) {
    Game game{AfterFirstRide(10'000.0).With([](SharedData& data) { data.PlayerData->Missions[0].IsCompleted = true; })};
    for (const TutorialStep step : {BuyFlamethrower, UpgradeAttack, EndUpgradeTutorial, GoToMission}) {
        // Asks for the mission step ahead of its turn before each tap. The garage steps must still
        // come first, and the request fits only in the last round.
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
    // Frozen time would stop the energy from growing, so the wait would run into its limit of 60
    // seconds instead of passing the cost.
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
            // The buttons have just been set up anew, so they are given the current energy before
            // one is tapped.
            screen.UpdateEnergy(game.Run().Energy);
        }
        const float energy = game.Run().Energy;
        game.Tap("SpeedUpMachineGun/skillButton");
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_TRUE(game.Player().TutrorialStates[SkillUse]);
        // Less energy proves that the tap also used the skill and did not merely close the
        // tutorial.
        EXPECT_LT(game.Run().Energy, energy);
        EXPECT_FALSE(game.IsShown(kHand));
    }
}

} // namespace
} // namespace Testing
