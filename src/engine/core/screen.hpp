#pragma once

#include "engine/core/event.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/math.hpp"

namespace Engine {

/// The size of the picture in pixels, whether or not anything is drawn. Screen points start at the bottom left.
class Screen : public Facility<Screen> {
public:
    static constexpr glm::ivec2 kFirstSize{1280, 720};

    /// At least one pixel each way.
    static glm::ivec2 Size() { return Get()._size; }
    static void SetSize(const glm::ivec2& size) {
        if (const glm::ivec2 allowed = glm::max(size, 1); allowed != Size()) {
            Get()._size = allowed;
            Get().Resized.Raise();
        }
    }

    Event<> Resized;

private:
    glm::ivec2 _size = kFirstSize;
};

} // namespace Engine
