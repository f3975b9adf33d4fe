/*
 * Runs the whole game inside a test and offers ways to set it up, move it on, tap it and look into
 * it. A Scenario collects changes to the data and the options, which the constructor applies
 * around the launch before it waits for the menu and, given a level, starts the ride. Time passes
 * only through Step, on which waiting, tapping and dragging are built. Objects are found by name
 * paths in the active scenes, while data and world come from the running game's entry point.
 */
#include "support/game.hpp"

#include "engine/content/content.hpp"
#include "engine/content/json.hpp"
#include "engine/core/text_format.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/widgets.hpp"
#include "game/app/entry_point.hpp"
#include "game/app/launch.hpp"
#include "game/components/car.hpp"
#include "game/components/damage.hpp"
#include "game/components/markers.hpp"
#include "game/components/zombies.hpp"
#include "game/controls/action_button.hpp"
#include "game/controls/base_screen.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/services/module_loader.hpp"

#include <cmath>

namespace Testing {
namespace {

int FramesIn(Seconds time) {
    // Rounds to the nearest frame, as a division that lands just under a whole number would
    // otherwise lose one.
    return static_cast<int>(std::lround(time.count() / kFrame));
}

template <class T>
std::function<void(T&)> Both(const std::function<void(T&)>& first, const std::function<void(T&)>& second) {
    // The first may be empty, as in a new scenario; the second must not be. Changes run in the
    // order they were added, so a later one can override an earlier one.
    return [first, second](T& value) {
        if (first) {
            first(value);
        }
        second(value);
    };
}

SceneObject* FindBelow(SceneObject& object, std::string_view path, Search search) {
    // Skips everything below an inactive object too, so whatever is found is active all the way up
    // to its root.
    if (search == Search::ActiveOnly && !object.IsActiveSelf()) {
        return nullptr;
    }
    const size_t slash = path.find('/');
    // Without a slash this compares the whole path.
    const bool matches = object.Name == path.substr(0, slash);
    if (matches && slash == std::string_view::npos) {
        return &object;
    }
    for (const auto& child : object.Children()) {
        // Once a part has matched, the objects below are searched for the rest, at any depth. For
        // Shop/buyButton, everything under Shop is searched for buyButton, whatever lies between
        // the two.
        if (SceneObject* found = FindBelow(*child, matches ? path.substr(slash + 1) : path, search)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* FindAnywhere(std::string_view path, Search search) {
    for (SceneObject* root : Scenes::Roots()) {
        if (SceneObject* found = FindBelow(*root, path, search)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scenario Scenario::With(const std::function<void(SharedData&)>& prepare) const {
    // Returns a new scenario and leaves this one as it was, so a test can branch several from the
    // same start.
    return {SkipsTutorial, Level, Both(Prepare, prepare), Options};
}

Scenario Scenario::WithOptions(const std::function<void(RuntimeOptions&)>& options) const {
    return {SkipsTutorial, Level, Prepare, Both(Options, options)};
}

Scenario Scenario::WithUpgrade(UpgradeType type, int level) const {
    return With([=](SharedData& data) { data.PlayerData->UpgradesLevel[type] = level; });
}

Scenario Scenario::WithStrongCar() const {
    return With([](SharedData& data) {
        for (const UpgradeType type : {UpgradeType::Attack, UpgradeType::AttackSpeed}) {
            data.PlayerData->UpgradesLevel[type] = data.Upgrade(type).MaxLevel;
        }
        // Both ends of the curve are equal, so the value is a million at every upgrade level.
        data.Upgrade(UpgradeType::Health).StatModifierValue =
            *Content::Parse<BalanceCurve>("{MinValue: 1e6, MaxValue: 1e6}");
    });
}

Scenario Scenario::WithLevel(const std::function<void(LevelData&)>& change) const {
    return With([change](SharedData& data) {
        // Prepare runs after the player has been placed, so this changes the level the scenario
        // asked for.
        change(*data.StaticData->Zones.at(data.PlayerData->ZoneIdx)->Levels.at(data.PlayerData->LevelIdx));
    });
}

Scenario Scenario::WithSeed(uint64_t seed) const {
    return WithOptions([seed](RuntimeOptions& options) { options.Seed = seed; });
}

Scenario Scenario::WithPicture() const {
    return WithOptions([](RuntimeOptions& options) { options.Display = DisplayMode::Offscreen; });
}

Scenario InMenu() {
    return {.SkipsTutorial = true};
}

Scenario AtLevel(int level) {
    return {.SkipsTutorial = true, .Level = level};
}

Condition Shown(const std::string& path) {
    // The path is captured by value, because the condition outlives this call.
    return {path + " is shown", [path](Game& game) { return game.IsShown(path); }};
}

Condition Hidden(const std::string& path) {
    return {path + " is hidden", [path](Game& game) { return !game.IsShown(path); }};
}

Condition InState(GameStateType state) {
    return {"the state is " + ToString(state),
            [state](Game& game) { return game.Run().CurrentGameStateType == state; }};
}

Condition ProgressPast(float progress) {
    return {FormatText("the progress is past {0}", progress),
            [progress](Game& game) { return game.Run().LevelProgress > progress; }};
}

Game::Game(Scenario scenario) : _scenario(std::move(scenario)) {
    // Set before the launch, during which the first messages may already be logged.
    Log.Expect("NETWORK ERROR");
    Launch();
    // Comes before the wait, so the menu module loads with the prepared player.
    PreparePlayer();
    WaitForModule();
    if (_scenario.Level) {
        StartRide();
    }
}

void Game::Launch() {
    RuntimeOptions options = TestOptions(DataFolder(), Log);
    // The scenario's options are applied after the usual test options and so override them.
    if (_scenario.Options) {
        _scenario.Options(options);
    }
    _runtime = std::make_unique<Engine::Runtime>(options);
    _runtime->SetDrawing(false);
    Client::Launch(*_runtime);
}

void Game::PreparePlayer() {
    PlayerData& player = Player();
    for (auto& [step, isDone] : player.TutrorialStates) {
        // Steps that are already done stay done, even when the scenario keeps the tutorial.
        isDone = isDone || _scenario.SkipsTutorial;
    }
    if (_scenario.Level) {
        // Levels are counted from 1 in a scenario and from 0 here.
        player.EventLevelIdx = player.LevelIdx = *_scenario.Level - 1;
        const auto levelsInZone = [&] {
            return static_cast<int>(Data().StaticData->Zones.at(player.ZoneIdx)->Levels.size());
        };
        // Carries the index over into later zones. Level 7 starts as index 6; with five levels in
        // the first zone it becomes index 1 in the second. A level past the last zone makes at()
        // throw.
        for (; player.LevelIdx >= levelsInZone(); ++player.ZoneIdx) {
            player.LevelIdx -= levelsInZone();
        }
    }
    if (_scenario.Prepare) {
        _scenario.Prepare(Data());
    }
    // Looked up after Prepare, which may have changed the mission index.
    Run().CurrentMissionData = Data().StaticData->Missions.at(player.MissionIdx);
}

void Game::Restart(const std::function<void()>& meanwhile) {
    // The game gets its notice to quit while it is still whole. Only after the runtime is gone
    // does the callback run, so it can change files that nobody has open. The scenario's options
    // apply to the new launch, but its player changes do not, so progress comes from the save.
    _runtime->NotifyQuit();
    _runtime.reset();
    if (meanwhile) {
        meanwhile();
    }
    Launch();
    WaitForModule();
}

void Game::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->Step(kFrame);
    }
}

void Game::Wait(Seconds time) {
    Step(FramesIn(time));
}

void Game::WaitUntil(const Condition& condition, Seconds limit) {
    // The condition is asked before each frame and once more after the last, so a limit of zero
    // still tests it once.
    for (int framesLeft = FramesIn(limit); !condition.Holds(*this); --framesLeft) {
        if (framesLeft == 0) {
            throw std::runtime_error(FormatText("Waited {0} s in vain until {1}. The state is {2}, the progress {3}.",
                                                limit.count(), condition.Description, Run().CurrentGameStateType,
                                                Run().LevelProgress));
        }
        Step();
    }
}

void Game::RideUntil(const Condition& condition, Seconds limit) {
    const auto answerAndAsk = [&condition](Game& game) {
        // Asked before any dialog is answered, so a test can wait for a button that would be
        // tapped away below, such as goToButton's screen.
        if (condition.Holds(game)) {
            return true;
        }
        // Dialogs and loot spots are answered only when time stands still. These taps play frames
        // of their own, which the limit does not count.
        if (Time::Scale() == 0.0f) {
            for (const char* button : {"DialogScreen/okButton", "notGoToButton"}) {
                if (game.CanTap(button)) {
                    game.Tap(button);
                }
            }
        }
        return false;
    };
    WaitUntil({condition.Description, answerAndAsk}, limit);
}

void Game::WaitForModule() {
    WaitUntil({"a module is loaded", [](Game&) {
                   const Ref<ModuleLoader>& loader = DependenciesSingleton::Instance().ModuleLoader;
                   return loader && !loader->IsSwapping();
               }});
    Step(); // The new module's first requests are served in its second frame.
}

void Game::StartRide() {
    Tap("goToMapButton");
    Tap("startButton");
    WaitForModule();
}

void Game::Tap(const std::string& path) {
    // Gives a screen that is still opening up to 3 s; a button that stays covered makes this
    // throw.
    WaitUntil({path + " can be tapped", [&path](Game& game) { return game.CanTap(path); }}, 3s);
    TapBlindly(path);
}

void Game::TapBlindly(const std::string& path) {
    // Taps the centre even if something else lies on top, which then gets the tap.
    TapAt(CenterOf(path));
}

void Game::ForceClick(const std::string& path) const {
    // Goes past input and hit testing and plays no frame.
    Object(path).GetComponent<ActionButton>().ClickEvent.Raise();
}

void Game::TapAt(const Vec2& point) {
    // Press and release reach the game within the same frame.
    Input::Get().SendPointer({PointerEvent::Kind::Press, point});
    Input::Get().SendPointer({PointerEvent::Kind::Release, point});
    Step();
}

void Game::Drag(const Vec2& from, const Vec2& to) {
    Input::Get().SendPointer({PointerEvent::Kind::Press, from});
    // The drag takes three frames: the press, the move to the middle, and the move to the end
    // together with the release.
    for (const float share : {0.5f, 1.0f}) {
        Step();
        Input::Get().SendPointer({PointerEvent::Kind::Move, glm::mix(from, to, share)});
    }
    Input::Get().SendPointer({PointerEvent::Kind::Release, to});
    Step();
}

void Game::Press(Key key) {
    Input::Get().SendKey(key, true);
    Input::Get().SendKey(key, false);
    Step();
}

bool Game::CanTap(const std::string& path) const {
    // Being shown is checked first, because CenterOf throws when there is no such object.
    return IsShown(path) && Widgets::HitAt(CenterOf(path)) == Find(path);
}

bool Game::IsShown(const std::string& path) const {
    const SceneObject* object = FindAnywhere(path, Search::ActiveOnly);
    for (const SceneObject* around = object; around; around = around->Parent()) {
        const auto* group = around->FindComponent<CanvasGroup>();
        // A screen that takes no taps counts as hidden even while its objects are active. Other
        // groups that refuse taps do not hide what they hold.
        if (group && !group->TakesTaps && around->FindComponent<BaseScreen>()) {
            return false;
        }
    }
    return object != nullptr;
}

Vec2 Game::CenterOf(const std::string& path) const {
    return Object(path).GetComponent<RectTransform>().ScreenRect().Center();
}

std::string Game::Text(const std::string& path) const {
    return Ref<Label> {
        Object(path).FindInChildren<Label>()
        } -> Text();
}

SceneObject* Game::Find(const std::string& path) const {
    // Several objects may share a name, so an active one is preferred; the result can still be
    // inactive when no other exists.
    SceneObject* active = FindAnywhere(path, Search::ActiveOnly);
    return active ? active : FindAnywhere(path, Search::IncludeInactive);
}

SceneObject& Game::Object(const std::string& path) const {
    SceneObject* object = Find(path);
    return object ? *object : throw std::runtime_error("There is no object " + path + ".");
}

SharedData& Game::Data() const {
    // Looked up on every call, so it follows the game through a restart.
    return DependenciesSingleton::Instance().EntryPoint()->Data();
}

EntityWorld& Game::World() const {
    return DependenciesSingleton::Instance().EntryPoint()->World();
}

Entity Game::Car() const {
    return Filter<PlayerTagProvider>{World()}.First();
}

void Game::UseSkill(UpgradeType skill) {
    const std::string button = ToString(skill) + "/skillButton";
    // Energy is only ever raised, and just as far as the skill needs. The screen is told as well,
    // since the change is made behind its back.
    Run().Energy = std::max(Run().Energy, Data().Upgrade(skill).GetSkillUseEnergy());
    Object("GameScreen").GetComponent<GameScreen>().UpdateEnergy(Run().Energy);
    // Allows 30 s, much longer than Tap would, for a skill that is not ready at once.
    RideUntil({button + " can be tapped", [&button](Game& game) { return game.CanTap(button); }}, 30s);
    Tap(button);
}

void Game::DestroyCar() {
    const Filter<CharacterProvider, InitedMarker> zombies{World()};
    // The hit below needs a zombie to come from, and the ride has to be running for it to count.
    RideUntil({"a zombie is there in a running ride", [&zombies](Game& game) {
                   return !zombies.IsEmpty() && game.Run().CurrentGameStateType == GameStateType::Ride;
               }});
    // Health is emptied first, so the hit that follows finds nothing left, and the step lets the
    // game react to both.
    CarStat(StatType::Health).Value = 0.0f;
    Car().Set(HitRequest{zombies.First()});
    Step();
}

Data::PlayerData Game::SavedPlayer() const {
    Data::PlayerData saved;
    // Reads the file and not the running game, so changes that have not been saved do not show.
    ReadJson(ReadFile(SaveFile()), &saved, TypeOf<Data::PlayerData>());
    return saved;
}

} // namespace Testing
