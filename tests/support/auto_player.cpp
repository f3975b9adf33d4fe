/*
 * Plays the game by looking at the screen every few frames and tapping at most one button per
 * look. Step counts the frames and calls Act, which tries the tutorial, then the ride, then the
 * menu; each handler is a chain that stops at the first button that takes the tap. A handler that
 * returns true has already played a frame, so Step plays one only otherwise. When several looks
 * find nothing, Act closes an ad or undoes a cheat. The record of skill use and the shopping flag
 * carry over between looks.
 */
#include "support/auto_player.hpp"

#include "engine/core/text_format.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/debug_console.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/widgets.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/driving.hpp"
#include "game/components/markers.hpp"
#include "game/components/road_events.hpp"
#include "game/components/tutorial.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/services/module_loader.hpp"
#include "game/services/ui_provider.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Testing {
namespace {

constexpr int kFramesBetweenLooks = 15;

/// How many looks in a row must find nothing to tap before a cheat is suspected.
constexpr int kPatience = 8;

/// Scavenging is given up below this share of the hull.
constexpr float kHullToFleeAt = 0.35f;

bool IsOver(GameStateType state) {
    return state == GameStateType::LevelComplete || state == GameStateType::GameOver;
}

int CountZombiesWithin(const Game& game, float distance) {
    const Entity car = game.Car();
    int count = 0;
    for (const auto& [zombie, character] : Filter<CharacterProvider, Without<DeadState>>{game.World()}) {
        // Strictly nearer than the distance; the filter leaves out the dead.
        count += DistanceBetween(zombie, car) < distance ? 1 : 0;
    }
    return count;
}

} // namespace

void AutoPlayer::Step() {
    // The counter starts at 0, so the very first step looks at once, and after that every
    // fifteenth does.
    const bool isLooking = --_framesToNextLook <= 0;
    if (isLooking) {
        _framesToNextLook = kFramesBetweenLooks;
    }
    // A successful tap steps the game itself; stepping again here would play two frames for one.
    if (!isLooking || !Act()) {
        _game.Step();
    }
}

void AutoPlayer::PlayUntil(const Condition& condition, Seconds limit) {
    // The condition is asked before any frame is played, so one that already holds costs nothing.
    for (Seconds played{}; !condition.Holds(_game); played += Seconds{kFrame}) {
        if (played > limit) {
            throw std::runtime_error(FormatText("Played {0} s in vain until {1}. The state is {2}, the progress {3}.",
                                                limit.count(), condition.Description, _game.Run().CurrentGameStateType,
                                                _game.Run().LevelProgress));
        }
        Step();
    }
}

RideResult AutoPlayer::FinishRide() {
    // Waiting for a ride first keeps the result of an earlier one from being taken for this one's.
    PlayUntil({"a ride is under way", [](Game& game) { return game.Run().IsRideUnderWay(); }});
    PlayUntil({"the ride has a result", [](Game& game) { return IsOver(game.Run().CurrentGameStateType); }});
    _game.Step(); // The ledger and the missions catch up.
    return {_game.Data().RideLevel().Id, _game.Run().CurrentGameStateType == GameStateType::LevelComplete};
}

bool AutoPlayer::Act() {
    const DependenciesSingleton& links = DependenciesSingleton::Instance();
    // While modules are swapped there is nothing to look at, and the wait does not count as a look
    // that found nothing.
    if (!links.ModuleLoader || links.ModuleLoader->IsSwapping()) {
        return false;
    }
    if (DebugConsole::IsOpen()) {
        return Tap(_game.Find("closeConsoleButton"));
    }
    const Ref<GameUI> ride = links.UiProvider->GameUI();
    const Ref<MainMenuUI> menu = links.UiProvider->MainMenuUI();
    // The tutorial goes first, since it may want a button the other handlers would pass over.
    if (FollowTutorial() || (ride && ActInRide(*ride)) || (menu && ActInMenu(*menu))) {
        _looksAtNothing = 0;
        return true;
    }

    // In a ride that is moving, having nothing to tap is normal, so the count starts over.
    // Elsewhere eight looks in a row, about 120 frames, lead to the steps below.
    const bool isRolling = ride && Time::Scale() > 0.0f && _game.Run().IsRideUnderWay();
    _looksAtNothing = isRolling ? 0 : _looksAtNothing + 1;
    if (_looksAtNothing < kPatience) {
        return false;
    }
    _looksAtNothing = 0;
    // An open ad also leaves nothing to tap, so it is tried before a cheat is suspected.
    return Tap(_game.Find("adCloseButton")) || UndoCheat(menu.Get());
}

// Presses one key per call; the looks that follow show whether more is needed. The order matters,
// as the screens are only examined while time runs.
bool AutoPlayer::UndoCheat(const MainMenuUI* menu) {
    const auto isActive = [](const auto& entry) {
        const auto& [step, overlay] = entry;
        return overlay->Owner().IsActiveSelf();
    };
    if (Time::Scale() == 0.0f) {
        _game.Press(Key::Digit1);
    } else if (menu && !menu->MainMenuScreen->Owner().IsActiveSelf()) {
        _game.Press(Key::U);
    } else if (menu && std::ranges::any_of(menu->TutorialsScreens, isActive)) {
        _game.Press(Key::T); // Bringing the screens back shows all of them, the tutorial's covers too.
    } else {
        return false;
    }
    _hasCheated = true;
    return true;
}

bool AutoPlayer::Tap(const SceneObject* button) {
    if (!button || !button->IsActiveInHierarchy() || !button->GetComponent<Button>().IsInteractable()) {
        return false;
    }
    const Vec2 point = button->GetComponent<RectTransform>().ScreenRect().Center();
    // Another object over the centre would receive the tap instead, so a covered button counts as
    // one that cannot be tapped.
    if (Widgets::HitAt(point) != button) {
        return false;
    }
    _game.TapAt(point);
    return true;
}

bool AutoPlayer::Tap(const SceneObject& screen, std::string_view path) {
    if (!screen.IsActiveInHierarchy()) {
        return false;
    }
    const SceneObject* button = screen.FindChild(path);
    // A closed screen is an ordinary no, but a missing button on an open one means the path is
    // wrong. Throwing keeps that from passing for a screen with nothing to tap.
    return button ? Tap(button) : throw std::runtime_error(FormatText("{0} has no {1}.", screen.Name, path));
}

bool AutoPlayer::FollowTutorial() {
    const Entity target = Filter<TutorialProvider, ArmedMarker>{_game.World()}.First();
    const auto* lesson = target.Find<TutorialProvider>();
    return lesson && lesson->Button && Tap(&lesson->Button->Owner());
}

bool AutoPlayer::ActInRide(const GameUI& ui) {
    // Each ride makes the garage worth another visit afterwards.
    _hasShopped = false;
    if (Tap(ui.SettingScreen->Owner(), "closeButton") || Tap(ui.SecondSettingScreen->Owner(), "closeButton")) {
        return true;
    }
    if (IsOver(_game.Run().CurrentGameStateType)) { // The result screen opens a frame before the state says so.
        return Tap(ui.LevelCompleteScreen->Owner(), "hideScreenAndGoToMainMenuButton") ||
               Tap(ui.LevelFailedScreen->Owner(), "hideScreenAndGoToTheMainMenu") ||
               Tap(ui.DialogScreen->Owner(), "okButton");
    }
    // Stats are checked first, because the share of health is read from them.
    const bool isFleeing = _game.Car().Has<Stats>() && _game.CarStat(StatType::Health).GetInPercent() < kHullToFleeAt;
    const SceneObject& loot = ui.LootSpotScreen->Owner();
    // Below 35% of the hull the player declines a loot spot, or leaves one it has already entered.
    return Tap(ui.PauseScreen->Owner(), "continueButton") || Tap(ui.DialogScreen->Owner(), "okButton") ||
           Tap(loot, _habits.VisitsLootSpots && !isFleeing ? "goToButton" : "notGoToButton") ||
           (isFleeing && Tap(loot, "goGoGoButton")) || (_habits.UsesSkills && UseSkill(ui.GameScreen->Owner()));
}

/// The skills take turns, or the cheap ones would leave no energy for the others.
bool AutoPlayer::UseSkill(const SceneObject& display) {
    const bool isTaught = _game.Player().TutrorialStates[TutorialStep::SkillUse];
    if (!isTaught || Time::Scale() == 0.0f || !_game.Car().Has<Stats>()) {
        return false;
    }
    const auto lastUse = [this](UpgradeType type) {
        // A skill not used yet counts as used endlessly long ago, so it has rested enough and goes
        // before those that were used.
        return _usedAt.contains(type) ? _usedAt[type] : std::numeric_limits<double>::lowest();
    };
    std::optional<UpgradeType> next;
    for (const Asset<UpgradeData>& skill : _game.Data().StaticData->Skills) {
        const UpgradeType type = skill->UpgradeType;
        // The longer of the two counts: a skill that reloads in 10 s but works for 15 s rests for
        // 15.
        const double rest = std::max(skill->ReloadDuration, skill->GetSkillWorkTime());
        const bool isReady = skill->GetLevel() > 0 && Time::Now() > lastUse(type) + rest;
        // Of the skills that are ready and useful, the one used longest ago wins: last uses at 40
        // s and 25 s make it the second.
        if (isReady && (!next || lastUse(type) < lastUse(*next)) && IsWorthUsing(type)) {
            next = type;
        }
    }
    // When the energy is too low for the skill whose turn it is, the player saves up and does not
    // fall back on a cheaper one.
    if (!next || _game.Run().Energy < _game.Data().Upgrade(*next).GetSkillUseEnergy()) {
        return false;
    }
    const bool hasTapped = Tap(display, ToString(*next) + "/skillButton");
    // Noted only after a real tap, so a skill whose button was covered keeps its turn.
    if (hasTapped) {
        _usedAt[*next] = Time::Now();
    }
    return hasTapped;
}

bool AutoPlayer::IsWorthUsing(UpgradeType skill) const {
    constexpr float kFlameReach = 9.0f;
    constexpr float kArmsReach = 5.0f;
    constexpr float kPathAhead = 20.0f;
    constexpr int kCrowd = 3;
    const Entity car = _game.Car();
    const bool isHalted = car.Has<StopState>();
    // Twice the share for fleeing, so more than 70% of the hull must be left.
    const bool isSound = _game.CarStat(StatType::Health).GetInPercent() > 2.0f * kHullToFleeAt;
    // While the car is halted with a living boss about, a single zombie in reach is enough;
    // otherwise it takes three.
    const int enough = isHalted && _game.Count<BossTag, Without<DeadState>>() > 0 ? 1 : kCrowd;
    switch (skill) {
    case UpgradeType::Flamethrower: return CountZombiesWithin(_game, kFlameReach) >= enough;
    case UpgradeType::AdaptiveArmor: return isHalted && CountZombiesWithin(_game, kArmsReach) >= enough;
    case UpgradeType::Nitro: // Speed leaves the gun less time, so it is for the clear stretches.
        return !isHalted && !car.Has<LootSpotState>() && isSound && CountZombiesWithin(_game, kPathAhead) < kCrowd;
    default: return car.Has<MyTarget>();
    }
}

bool AutoPlayer::ActInMenu(const MainMenuUI& ui) {
    // The next ride starts with no skill counted as used.
    _usedAt.clear();
    const SceneObject& menu = ui.MainMenuScreen->Owner();
    if (_habits.TakesRewards && Tap(ui.MissionScreen->Owner(), "getRewardButton")) {
        // The reward may pay for an upgrade, so the garage is worth another look.
        _hasShopped = false;
        return true;
    }
    // Open panels are dealt with before the buttons of the menu behind them. Going to the map
    // comes last, once no reward is due and the shopping is done.
    return Tap(ui.SettingScreen->Owner(), "closeButton") || Tap(ui.MissionScreen->Owner(), "closePanelButton") ||
           Tap(ui.IdleRewardScreen->Owner(), "hideUpgradesButton") || Shop(ui.GarageScreen->Owner()) ||
           Tap(ui.LevelMapScreen->Owner(), "startButton") || (IsRewardDue() && Tap(menu, "missionsButton")) ||
           (!_hasShopped && NextPurchase() && Tap(menu, "garageButton")) || Tap(menu, "goToMapButton");
}

bool AutoPlayer::Shop(const SceneObject& garage) {
    // Buys one upgrade per look and asks again at the next, as each purchase changes what can be
    // paid for. With nothing left to buy, or a button that cannot be tapped, it goes back.
    if (const UpgradeData* upgrade = NextPurchase();
        upgrade && Tap(garage, ToString(upgrade->UpgradeType) + "Card/buyButton")) {
        return true;
    }
    const bool hasLeft = Tap(garage, "backButton");
    // Stays set until a ride or a reward clears it, or the menu would lead into the garage again
    // and again.
    _hasShopped = _hasShopped || hasLeft;
    return hasLeft;
}

bool AutoPlayer::IsRewardDue() const {
    return _habits.TakesRewards && _game.Run().IsHaveRewardForMission();
}

const UpgradeData* AutoPlayer::NextPurchase() const {
    const PlayerData& player = _game.Player();
    const auto isAskedFor = [&](const UpgradeData& upgrade) {
        return std::ranges::any_of(_game.Run().CurrentMissionData->Tasks, [&](const TaskData& task) {
            // Only a task that still falls short of its goal counts.
            return task.TaskType == TaskForUpgrade(upgrade.UpgradeType) &&
                   player.Tasks[task.TaskType].CurrentValue < task.GoalValue;
        });
    };
    // False sorts before true, so upgrades a task asks for come first and price decides among
    // equals. One asked for at 300 goes before another at 100.
    const auto rank = [&](const UpgradeData& upgrade) { return std::pair{!isAskedFor(upgrade), upgrade.GetPrice()}; };
    const UpgradeData* best = nullptr;
    for (const Asset<UpgradeData>& upgrade : _game.Data().StaticData->AllUpgrades) {
        const bool isOnSale = !upgrade->IsNotUpgraded && (!upgrade->IsOpenByMission || upgrade->IsOpenedByMission());
        if (_habits.BuysUpgrades && isOnSale && upgrade->CanBuyIt() && (!best || rank(*upgrade) < rank(*best))) {
            best = &*upgrade;
        }
    }
    return best;
}

} // namespace Testing
