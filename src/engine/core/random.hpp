#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/math.hpp"

#include <cstdint>

namespace Engine {

/// A seeded sequence that is the same on every machine. Whatever only decorates (particles, scenery) keeps one of its
/// own, so that drawing or not drawing never changes the game.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t NextBits();

    /// From 0 to 1, both included.
    float Value();

    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// `max` excluded; an empty range gives `min`.
    int Range(int min, int max);

    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();

private:
    uint64_t _state;
};

/// The stream that the rules of the game draw from.
class Random : public Facility<Random> {
public:
    explicit Random(uint64_t seed) : _stream(seed) {}

    static uint64_t NextBits() { return Get()._stream.NextBits(); }
    static float Value() { return Get()._stream.Value(); }
    static float Range(float min, float max) { return Get()._stream.Range(min, max); }
    static int Range(int min, int max) { return Get()._stream.Range(min, max); }
    static Vec3 OnUnitSphere() { return Get()._stream.OnUnitSphere(); }
    static Vec2 InsideUnitCircle() { return Get()._stream.InsideUnitCircle(); }

private:
    RandomStream _stream;
};

} // namespace Engine
