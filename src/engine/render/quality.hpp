#pragma once

#include "engine/core/facility.hpp"

#include <algorithm>

namespace Engine {

/// How much the picture may cost. Level 0 leaves edges jagged; level 1 smooths them.
class Quality : public Facility<Quality> {
public:
    static constexpr int kHighestLevel = 1;

    static int Level() { return Get()._level; }
    static void SetLevel(int level) { Get()._level = std::clamp(level, 0, kHighestLevel); }

private:
    int _level = kHighestLevel;
};

} // namespace Engine
