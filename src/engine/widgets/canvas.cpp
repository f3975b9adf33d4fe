/*
 * Signs canvases up with the widget system and keeps a root overlay fitted to the screen. Waking
 * adds the rectangle first, because fitting then resizes it.
 */
#include "engine/widgets/canvas.hpp"

#include "engine/core/screen.hpp"
#include "engine/widgets/widgets.hpp"

namespace Engine {

float Canvas::OverlayScale() {
    const Vec2 scales = Vec2{Screen::Size()} / kLayoutSize;
    return glm::min(scales.x, scales.y);
}

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->FindInParents<Canvas>();
}

void Canvas::Describe(WidgetEntry& entry) {
    if (OverrideSorting) {
        entry.Context.SortingOrder = SortingOrder;
    }
}

void Canvas::OnWake() {
    if (!Owner().FindComponent<RectTransform>()) {
        Owner().AddComponent<RectTransform>().Stretch();
    }
    if (Space == CanvasSpace::Overlay && IsRoot()) {
        Widgets::Get().AddOverlay(*this);
        Screen::Get().Resized.Add(this, &Canvas::FitToScreen);
        FitToScreen();
    }
}

void Canvas::OnEnable() {
    if (Space == CanvasSpace::World) {
        Widgets::Get().WorldCanvases().Add(*this);
    }
}

void Canvas::OnDisable() {
    if (Space == CanvasSpace::World) {
        Widgets::Get().WorldCanvases().Remove(*this);
    }
}

void Canvas::FitToScreen() {
    const float scale = OverlayScale();
    // At 2560 by 1080 pixels the scales are 2 and 1.5; the smaller wins, and the area becomes
    // about 1707 by 720 units.
    Area().SetSize(Vec2{Screen::Size()} / scale);
    Owner().SetLocalScale(Vec3{scale});
    // Comes after the resize, since LocalRect depends on the size. It puts the lower left corner
    // at the origin.
    Owner().SetPosition({-Area().LocalRect().Min * scale, 0.0f});
}

} // namespace Engine
