#pragma once

#include "engine/core/math.hpp"

#include <array>

namespace Engine {

/// Where an emitter has lately been, in fixed memory.
class EmitterPath {
public:
    struct Place {
        double Time = 0.0;
        Vec3 Position;
        Quat Rotation;
        Vec3 Course; ///< The way it was moving, or zero. `At` works it out.
    };

    void Clear() { _count = 0; }

    /// Places come in the order of their times. It remembers at least the last `seconds`.
    void Record(const Place& place, float seconds);

    /// Between the places recorded, or else the nearest of them.
    Place At(double time) const;

private:
    static constexpr size_t kCapacity = 24;

    std::array<Place, kCapacity> _places; ///< The latest first.
    size_t _count = 0;
};

} // namespace Engine
