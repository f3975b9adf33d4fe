#pragma once

#include "engine/core/facility.hpp"
#include "engine/render/draw_counts.hpp"
#include "engine/render/view.hpp"

#include <memory>
#include <optional>

namespace Engine {

/// Draws the world. It exists only in a run that has a window or draws offscreen.
class Renderer : public Facility<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// What the main camera sees, as far as the fog lets it. Nothing without a camera.
    static std::optional<View> MainView();

    /// Fills the bound framebuffer, which is as large as the `Screen`. Leaves it bound with the viewport set, and with
    /// depth test, culling and blending off.
    void Draw(const std::optional<View>& view);

    /// Of the world in the last frame drawn.
    static DrawCounts Counts() { return Get()._counts; }

private:
    struct Passes;
    DrawCounts _counts;
    std::unique_ptr<Passes> _passes;
};

} // namespace Engine
