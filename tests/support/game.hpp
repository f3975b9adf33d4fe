#pragma once

#include "engine/core/time.hpp"
#include "engine/ecs/filter.hpp"
#include "engine/platform/input.hpp"
#include "game/data/shared_data.hpp"
#include "support/test_run.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Testing {

using namespace Client;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

class Game;

/// How a test begins. By default that is a first launch, in the menu, with no window, sound device or network.
struct Scenario {
    bool SkipsTutorial = false;

    /// Counted from 1 across the zones. Puts the player at this level and starts a ride on it.
    std::optional<int> Level;

    /// Changes the player's record, or this run's copy of the configuration, before the first frame. It is not
    /// repeated at a restart.
    std::function<void(SharedData&)> Prepare;

    /// Changes the seed, the display, the sound or the time server; also at every restart.
    std::function<void(RuntimeOptions&)> Options;

    Scenario With(const std::function<void(SharedData&)>& prepare) const;
    Scenario WithOptions(const std::function<void(RuntimeOptions&)>& options) const;
    Scenario WithUpgrade(UpgradeType type, int level) const;

    /// The best gun and a hull that nothing gets through, so that a test does not depend on the balance.
    Scenario WithStrongCar() const;

    /// Changes this run's copy of the level that the player is at.
    Scenario WithLevel(const std::function<void(LevelData&)>& change) const;
    Scenario WithSeed(uint64_t seed) const;

    /// For screenshots. Only those frames are drawn.
    Scenario WithPicture() const;
};

Scenario InMenu();
Scenario AtLevel(int level);

struct Condition {
    std::string Description;
    std::function<bool(Game&)> Holds;
};

/// An object of that name is active, and the screen it is on is not closing.
Condition Shown(const std::string& path);
Condition Hidden(const std::string& path);
Condition InState(GameStateType state);
Condition ProgressPast(float progress);

/// Some entity matches these terms of a `Filter`.
template <class... Terms>
Condition ThereIs();

/// The real game on the shipped content, in a data folder of its own, played through the pointer and the keys.
///
/// A path names an object as `SceneObject::FindChild` does ("PauseScreen/leaveButton"), and an active object is
/// preferred. Whatever makes going on pointless (a missing object, a wait that runs out) throws, which fails the test.
class Game {
public:
    explicit Game(Scenario scenario = {});

    LogWatch Log;

    void Step(int frames = 1);
    void Wait(Seconds time);
    void WaitUntil(const Condition& condition, Seconds limit = 10s);

    /// Waits like a player who has no mind for anything else: reads dialogs and drives past loot spots.
    void RideUntil(const Condition& condition, Seconds limit = 300s);

    /// From the main menu, by way of the map, until the ride runs.
    void StartRide();

    /// Until no module is being loaded.
    void WaitForModule();

    /// Waits for the object to be within reach, presses where it is on screen, and plays one frame.
    void Tap(const std::string& path);

    /// Presses where the object is, whatever lies on top and whether or not it is shown.
    void TapBlindly(const std::string& path);

    /// Runs a button's handlers even when no tap could reach it, and plays no frame. For the handlers' own guards.
    void ForceClick(const std::string& path) const;

    void TapAt(const Vec2& point);
    void Drag(const Vec2& from, const Vec2& to);
    void Press(Key key);

    /// Whether a tap on the object would reach it now.
    bool CanTap(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    Vec2 CenterOf(const std::string& path) const;

    /// The text of the object's label, or of the first below it, markup included.
    std::string Text(const std::string& path) const;
    SceneObject* Find(const std::string& path) const;
    SceneObject& Object(const std::string& path) const;

    SharedData& Data() const;
    PlayerData& Player() const { return *Data().PlayerData; }
    RuntimeData& Run() const { return *Data().RuntimeData; }
    EntityWorld& World() const;

    /// In a ride or in the garage.
    Entity Car() const;
    Stat& CarStat(StatType type) const { return Car().Get<Stats>()[type]; }

    template <class... Terms>
    int Count() const {
        return Filter<Terms...>{World()}.Count();
    }

    /// Fills the energy, waits for the skill's button to be uncovered, and taps it.
    void UseSkill(UpgradeType skill);

    /// Has the next zombie that appears, or one that is there, deal the last blow.
    void DestroyCar();

    /// Quits as a player would, which saves, and starts again up to the menu. `meanwhile` runs in between.
    void Restart(const std::function<void()>& meanwhile = {});

    void SaveScreenshot(const std::filesystem::path& file) { _runtime->SaveScreenshot(file); }
    Engine::Runtime& Runtime() { return *_runtime; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    std::filesystem::path SaveFile() const { return DataFolder() / "SaveData/Data.PlayerData.json"; }

    /// What a crash now would leave: the save file as it stands, read into a record of its own.
    Data::PlayerData SavedPlayer() const;

private:
    void Launch();
    void PreparePlayer();

    Scenario _scenario;
    TemporaryFolder _dataFolder;
    std::unique_ptr<Engine::Runtime> _runtime;
};

template <class... Terms>
Condition ThereIs() {
    return {"there is a " + TypeName<Filter<Terms...>>(), [](Game& game) { return game.Count<Terms...>() > 0; }};
}

} // namespace Testing
