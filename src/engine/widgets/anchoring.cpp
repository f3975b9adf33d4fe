/*
 * Turns a list of words into anchors or margins. A single word for an anchoring is looked up in
 * the preset table; everything else goes through one reader of numbers that hands back four, and
 * each overload then deals those out to its fields in its own order.
 */
#include "engine/widgets/anchoring.hpp"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

struct Preset {
    std::string_view Name;
    Anchoring Value;
};

Anchoring Point(float x, float y) {
    return {{x, y}, {x, y}};
}

const std::array kPresets{
    Preset{"TopLeft", Point(0, 1)},
    Preset{"Top", Point(0.5f, 1)},
    Preset{"TopRight", Point(1, 1)},
    Preset{"Left", Point(0, 0.5f)},
    Preset{"Center", Point(0.5f, 0.5f)},
    Preset{"Right", Point(1, 0.5f)},
    Preset{"BottomLeft", Point(0, 0)},
    Preset{"Bottom", Point(0.5f, 0)},
    Preset{"BottomRight", Point(1, 0)},
    Preset{"Stretch", {{0, 0}, {1, 1}}},
    Preset{"StretchTop", {{0, 1}, {1, 1}}},
    Preset{"StretchMiddle", {{0, 0.5f}, {1, 0.5f}}},
    Preset{"StretchBottom", {{0, 0}, {1, 0}}},
    Preset{"StretchLeft", {{0, 0}, {0, 1}}},
    Preset{"StretchCenter", {{0.5f, 0}, {0.5f, 1}}},
    Preset{"StretchRight", {{1, 0}, {1, 1}}},
};

/// Four numbers as they stand, or a pair twice over.
Vec4 TwoPairs(Words words) {
    Vec4 numbers;
    if (words.size() > 2) {
        Parse(words, numbers);
        return numbers;
    }
    Vec2 pair;
    Parse(words, pair);
    return {pair, pair};
}

Anchoring PresetNamed(const std::string& name) {
    std::string known;
    for (const Preset& preset : kPresets) {
        if (preset.Name == name) {
            return preset.Value;
        }
        // The names are gathered during the search, so a name that matches nothing can be answered
        // with the full list.
        known.append(known.empty() ? "" : ", ").append(preset.Name);
    }
    throw std::invalid_argument("'" + name + "' is not one of " + known);
}

} // namespace

void Parse(Words words, Anchoring& value) {
    if (words.size() == 1) {
        value = PresetNamed(words.front());
    } else {
        const Vec4 sides = TwoPairs(words);
        value = {{sides.x, sides.y}, {sides.z, sides.w}};
    }
}

void Parse(Words words, Margins& value) {
    const Vec4 sides = TwoPairs(words);
    // The words run left, top, right, bottom but the fields pair left with bottom, so y and w
    // trade places: 1, 2, 3, 4 gives LeftBottom {1, 4} and RightTop {3, 2}.
    value = {{sides.x, sides.w}, {sides.z, sides.y}};
}

} // namespace Engine
