#pragma once

#include "support/game.hpp"

#include <map>
#include <string_view>

namespace Client {
class GameUI;
class MainMenuUI;
} // namespace Client

namespace Testing {

/// What an automatic player bothers with. It always does what the tutorial asks.
struct Habits {
    bool UsesSkills = true;
    bool VisitsLootSpots = true;
    bool TakesRewards = true;
    bool BuysUpgrades = true;
};

/// A ride that was played to its result screen.
struct RideResult {
    int Level = 0; ///< Counted from 1 across the zones.
    bool IsWon = false;
};

/// Plays as a person would, by tapping what is on screen a few times a second: menu, garage, ride, and round again.
/// It can take over in any state of the game, and touches the keys only to undo a cheat that leaves nothing to tap.
class AutoPlayer {
public:
    explicit AutoPlayer(Game& game, Habits habits = {}) : _game(game), _habits(habits) {}

    /// Plays one frame.
    void Step();

    /// The limit is in unscaled time. Throws when it runs out.
    void PlayUntil(const Condition& condition, Seconds limit = 600s);

    /// Plays the ride that is under way, or else the next, and stops at its result screen.
    RideResult FinishRide();

    /// Whether it has had to press a cheat key to get on.
    bool HasCheated() const { return _hasCheated; }

private:
    /// These return whether they have tapped, which plays a frame.
    bool Act();
    bool Tap(const SceneObject* button);
    bool Tap(const SceneObject& screen, std::string_view path);
    bool FollowTutorial();
    bool ActInRide(const GameUI& ui);
    bool UseSkill(const SceneObject& display);
    bool ActInMenu(const MainMenuUI& ui);
    bool Shop(const SceneObject& garage);
    bool UndoCheat(const MainMenuUI* menu);

    bool IsWorthUsing(UpgradeType skill) const;
    bool IsRewardDue() const;

    /// What the mission asks for, or else the cheapest; null when nothing is within the purse.
    const UpgradeData* NextPurchase() const;

    Game& _game;
    Habits _habits;
    int _framesToNextLook = 0;
    int _looksAtNothing = 0;
    bool _hasShopped = false;
    bool _hasCheated = false;
    std::map<UpgradeType, double> _usedAt; ///< In scaled time.
};

} // namespace Testing
