#pragma once

#include "engine/core/fields.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/scene/layers.hpp"

#include <array>

namespace Engine {

struct PhysicsSettings {
    float Gravity = 9.81f; ///< Downwards.
    int SolverIterations = 10;
    float GroundHeight = 0.0f; ///< Where walkers stand.

    /// Which layers meet. A pair needs listing under only one of the two.
    OrderedMap<std::string, LayerMask> Meets;

    /// All that wheels meet, and what walkers need not.
    LayerMask Ground;
    LayerMask OverlapsIgnore;

    LayerMask MetBy(Layer layer) const { return _metBy.at(layer.Index); }

    void OnLoaded() {
        for (const auto& [name, others] : Meets) {
            const Layer layer = Layers::Named(name);
            _metBy.at(layer.Index).Bits |= others.Bits;
            for (Layer other; other.Index < static_cast<int>(Layers::kMost); ++other.Index) {
                if (others.Contains(other)) {
                    _metBy.at(other.Index).Bits |= LayerMask::Of(layer).Bits;
                }
            }
        }
    }

private:
    std::array<LayerMask, Layers::kMost> _metBy{};

    FIELDS(Gravity, SolverIterations, GroundHeight, Meets, Ground, OverlapsIgnore)
};

} // namespace Engine
