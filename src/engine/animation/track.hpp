#pragma once

#include "engine/core/words.hpp"

#include <vector>

namespace Engine {

/// One number over the course of a clip: a smooth curve through keys that never swings past them.
class Track {
public:
    /// Spaces the keys that have no time of their own and works out the slopes. Throws when the times do not ascend.
    void Prepare(bool isLooping);

    /// `share` runs from 0 to 1.
    float At(float share) const;

private:
    friend void Parse(Words words, Track& value);

    static constexpr float kUntimed = -1.0f;

    struct Key {
        float Share = kUntimed;
        float Value = 0.0f;
        float Slope = 0.0f;
    };

    void SpaceEvenly();

    std::vector<Key> _keys{Key{}};
};

/// Values, each with an optional share of the clip's length: `[0, 45@0.2, 0]`.
void Parse(Words words, Track& value);

} // namespace Engine
