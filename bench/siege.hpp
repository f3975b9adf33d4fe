#pragma once

#include "game/components/markers.hpp"
#include "game/components/zombies.hpp"
#include "support/game.hpp"

namespace Testing {

/// A halted car that keeps firing into a crowd which presses in from all sides. Nobody can die, so it goes on for ever.
class Siege : public Game {
public:
    explicit Siege(int zombies, const Scenario& scenario = AtLevel(1));

    Filter<CharacterProvider, InitedMarker> Zombies() const { return Filter<CharacterProvider, InitedMarker>{World()}; }

    /// Fails the run unless every zombie is still chasing, and the gun hits one within a second.
    void CheckItGoesOn();

private:
    void SurroundCar();
    double HealthOfCrowd() const;

    int _zombies;
};

} // namespace Testing
