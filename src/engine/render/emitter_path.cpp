#include "engine/render/emitter_path.hpp"

#include <algorithm>

namespace Engine {

void EmitterPath::Record(const Place& place, float seconds) {
    // The latest place is overwritten until it lies far enough from the one before it.
    const double spacing = seconds / static_cast<double>(kCapacity - 2);
    if (_count < 2 || _places[0].Time - _places[1].Time >= spacing) {
        std::shift_right(_places.begin(), _places.end(), 1);
        _count = std::min(_count + 1, kCapacity);
    }
    _places[0] = place;
}

EmitterPath::Place EmitterPath::At(double time) const {
    size_t index = 0;
    while (index + 1 < _count && _places[index].Time > time) {
        ++index;
    }
    const Place& earlier = _places[index];
    if (index == 0 || earlier.Time > time) {
        return earlier;
    }
    const Place& later = _places[index - 1];
    const auto share = static_cast<float>((time - earlier.Time) / (later.Time - earlier.Time));
    return {time, glm::mix(earlier.Position, later.Position, share), glm::slerp(earlier.Rotation, later.Rotation, share)};
}

} // namespace Engine
