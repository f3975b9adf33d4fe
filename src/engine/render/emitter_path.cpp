/*
 * Keeps a short, thinned-out trail of places and interpolates between neighbours to tell where the
 * emitter was at a given time.
 */
#include "engine/render/emitter_path.hpp"

#include <algorithm>

namespace Engine {

void EmitterPath::Record(const Place& place, float seconds) {
    // The latest place is overwritten until it lies far enough from the one before it.
    const double spacing = seconds / static_cast<double>(kCapacity - 2);
    // A place with the same time as the latest replaces it, so neighbours never share a time and
    // `At` can divide by their difference. For 2.2 seconds the spacing is 0.1: of 23 gaps the
    // newest may be tiny, which leaves 22 full ones.
    const bool isLater = _count == 0 || place.Time > _places[0].Time;
    if (isLater && (_count < 2 || _places[0].Time - _places[1].Time >= spacing)) {
        std::shift_right(_places.begin(), _places.end(), 1);
        _count = std::min(_count + 1, kCapacity);
    }
    _places[0] = place;
}

EmitterPath::Place EmitterPath::At(double time) const {
    if (_count < 2) {
        return _places[0];
    }
    size_t index = 1;
    // Stops at the oldest pair; times outside the trail are then clamped to its ends.
    while (index + 1 < _count && _places[index].Time > time) {
        ++index;
    }
    const Place& earlier = _places[index];
    const Place& later = _places[index - 1];
    const float share = Clamp01(static_cast<float>((time - earlier.Time) / (later.Time - earlier.Time)));
    return {time, glm::mix(earlier.Position, later.Position, share),
            glm::slerp(earlier.Rotation, later.Rotation, share), Direction(earlier.Position, later.Position)};
}

} // namespace Engine
