#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/widgets/widget.hpp"

namespace Engine {

NAMED_ENUM(CanvasSpace, Overlay, World);

/// The root of a tree of widgets, or a branch of one with an order of its own.
///
/// An overlay covers the screen, scaled so that at least `kLayoutSize` units are visible. A world canvas stands where
/// its object does, is drawn over the scene and under every overlay, and takes no taps. An object that has
/// a canvas and no rectangle is given one that fills its parent.
class Canvas final : public Widget {
public:
    static constexpr Vec2 kLayoutSize{1280.0f, 720.0f};

    /// Higher is in front. Among equals, later in the hierarchy is, and of two roots the one that woke later.
    int SortingOrder = 0;

    /// Without it a nested canvas keeps the order of the one around it.
    bool OverrideSorting = false;

    CanvasSpace Space = CanvasSpace::Overlay;

    /// A world canvas fades out towards this distance from the camera.
    float ViewDistance = 60.0f;

    /// Pixels per unit of an overlay.
    static float OverlayScale();

    void Describe(WidgetEntry& entry) override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRoot() const;
    void FitToScreen();

    FIELDS(SortingOrder, OverrideSorting, Space, ViewDistance)
};

} // namespace Engine
