#pragma once

#include "engine/widgets/control.hpp"

namespace Engine {

/// A window on a larger child, which the player drags and flings. Nothing below it is drawn or tapped outside its
/// rectangle. Along an axis on which the content fits, the content stays where it is.
class ScrollView final : public Control {
public:
    /// From 0 at the left end to 1 at the right end.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }

    /// From 0 at the bottom to 1 at the top.
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    /// Whether there is anything to scroll to.
    bool CanScroll() const;

    void Describe(WidgetEntry& entry) override;
    void OnPress(const Vec2& point) override;
    void OnDrag(const Vec2& point) override;
    void OnRelease(bool isTap) override;
    bool KeepsDrags() const override { return true; }
    void OnLateFrame() override;

private:
    Vec2 Overflow() const;
    Vec2 Scrolled() const;
    void ScrollTo(const Vec2& scrolled);
    float Position(int axis) const;
    void SetPosition(int axis, float position);

    Ref<RectTransform> _content; ///< A direct child.

    bool _isHeld = false;
    Vec2 _pointer;    ///< In the view's space.
    Vec2 _frameDrag;  ///< Since the last frame.
    Vec2 _flingSpeed; ///< Units per second.

    FIELDS(_content)
};

} // namespace Engine
