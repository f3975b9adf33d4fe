/*
 * Adds up draw calls and the triangles that they were given.
 */
#pragma once

#include <cstddef>

namespace Engine {

struct DrawCounts {
    int Calls = 0;
    int Triangles = 0;

    void AddCall(size_t triangles) {
        ++Calls;
        Triangles += static_cast<int>(triangles);
    }
};

} // namespace Engine
