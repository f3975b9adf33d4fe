/*
 * Maps layer names to indices, and lists of names to bit masks. A layer's index is its place in
 * the list given to `SetNames`, so that must run before content naming layers is parsed.
 */
#include "engine/scene/layers.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void Layers::SetNames(std::vector<std::string> names) {
    // `LayerMask` has 32 bits, one for each possible index.
    if (names.size() > kMost) {
        throw std::invalid_argument(fmt::format("there can be at most {} layers", kMost));
    }
    _names = std::move(names);
}

Layer Layers::Named(std::string_view name) {
    const std::vector<std::string>& names = Get()._names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw std::invalid_argument(fmt::format("unknown layer '{}'; there are {}", name, fmt::join(names, ", ")));
    }
    return {static_cast<int>(found - names.begin())};
}

void Parse(Words words, Layer& value) {
    if (words.size() != 1) {
        throw std::invalid_argument("expected the name of one layer");
    }
    value = Layers::Named(words[0]);
}

void Parse(Words words, LayerMask& value) {
    // An empty list leaves an empty mask. The first and third layers give 1 | 4 = 5.
    value = {};
    for (const std::string& name : words) {
        value.Bits |= LayerMask::Of(Layers::Named(name)).Bits;
    }
}

} // namespace Engine
