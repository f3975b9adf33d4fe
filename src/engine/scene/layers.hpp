#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/words.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Sorts scene objects into groups for collisions and queries. Content writes its name.
struct Layer {
    int Index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. Content writes a list of names.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.Index}; }
    constexpr bool Contains(Layer layer) const { return (Bits & Of(layer).Bits) != 0; }
};

void Parse(Words words, Layer& value);
void Parse(Words words, LayerMask& value);

/// The names of the layers, which are the game's to choose. The first is the default.
class Layers : public Facility<Layers> {
public:
    static constexpr size_t kMost = 32;

    void SetNames(std::vector<std::string> names);

    /// Throws for an unknown name.
    static Layer Named(std::string_view name);

private:
    std::vector<std::string> _names;
};

} // namespace Engine
