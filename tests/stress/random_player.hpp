#pragma once

#include "engine/core/random.hpp"
#include "support/game.hpp"

namespace Testing {

/// Does whatever a person and a device can do, without sense: taps, double taps and drags, cheat keys, pause notices,
/// resizes, long frames and restarts.
class RandomPlayer {
public:
    RandomPlayer(Game& game, uint64_t seed) : _game(game), _luck(seed) {}

    /// Throws as soon as money or fuel is negative.
    void Play(int frames);

private:
    void Act();
    bool OneIn(int chances) { return _luck.Range(0, chances) == 0; }
    Vec2 AnyPoint();

    /// Blind taps alone would hardly ever get into a ride, let alone through one.
    Vec2 PointOnAnyControl();

    Game& _game;
    RandomStream _luck;
    int _restlessness = 10; ///< Frames between two actions, on average.
};

} // namespace Testing
