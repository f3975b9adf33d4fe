/*
 * Scrolls by moving the content's anchored position, so no scroll position is stored apart from
 * it. Dragging moves the content at once and adds up the movement of the frame, from which
 * `OnLateFrame` estimates a speed while the view is held. After the release, that speed carries
 * the content on and dies away.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/core/time.hpp"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float kFlingDecayPerSecond = 4.0f;
// In units per second. Exponential decay alone would never bring the content to rest.
constexpr float kSlowestFling = 10.0f;

/// How much of the fling comes from the latest frame; the rest smooths over a finger that reports unevenly.
constexpr float kLatestFrameWeight = 0.5f;

} // namespace

Vec2 ScrollView::Overflow() const {
    return glm::max(_content->Size() - Area().Size(), 0.0f);
}

Vec2 ScrollView::Scrolled() const {
    // Zero when the lower left corners meet, and equal to the overflow when the upper right ones
    // do.
    return Area().LocalRect().Min - _content->RectInParent().Min;
}

void ScrollView::ScrollTo(const Vec2& scrolled) {
    const Vec2 overflow = Overflow();
    const Vec2 movableAxes = glm::greaterThan(overflow, Vec2{0.0f});
    // With an overflow of 300, a request for 350 from 280 shifts the content by -20. Axes without
    // overflow are multiplied by zero.
    const Vec2 shift = (Scrolled() - glm::clamp(scrolled, Vec2{0.0f}, overflow)) * movableAxes;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

float ScrollView::Position(int axis) const {
    return Overflow()[axis] > 0.0f ? Clamp01(Scrolled()[axis] / Overflow()[axis]) : 0.0f;
}

void ScrollView::SetPosition(int axis, float position) {
    Vec2 scrolled = Scrolled();
    scrolled[axis] = Clamp01(position) * Overflow()[axis];
    _flingSpeed = {};
    ScrollTo(scrolled);
}

bool ScrollView::CanScroll() const {
    return Overflow() != Vec2{0.0f};
}

void ScrollView::Describe(WidgetEntry& entry) {
    Control::Describe(entry);
    const Rect window = Area().ScreenRect();
    // Intersected with the clip from above, so nested views show only what all their windows
    // share.
    entry.Context.Clip = entry.Context.Clip.value_or(window).Intersection(window);
}

void ScrollView::OnPress(const Vec2& point) {
    _isHeld = true;
    _pointer = Owner().ToLocal({point, 0.0f});
    _flingSpeed = {};
}

void ScrollView::OnDrag(const Vec2& point) {
    const Vec2 pointer = Owner().ToLocal({point, 0.0f});
    // Measured in the view's space, which does not move along with the content.
    const Vec2 drag = pointer - std::exchange(_pointer, pointer);
    _frameDrag += drag;
    ScrollTo(Scrolled() - drag);
}

void ScrollView::OnRelease(bool /*isTap*/) {
    _isHeld = false;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 drag = std::exchange(_frameDrag, {});
    if (_isHeld) {
        // A frame without duration would divide by zero.
        if (seconds > 0.0f) {
            _flingSpeed = glm::mix(_flingSpeed, drag / seconds, kLatestFrameWeight);
        }
        return;
    }
    // The exponent makes the decay independent of the frame rate: a quarter of a second leaves
    // about 37 percent.
    _flingSpeed *= glm::length(_flingSpeed) > kSlowestFling ? std::exp(-kFlingDecayPerSecond * seconds) : 0.0f;
    ScrollTo(Scrolled() - _flingSpeed * seconds); // Also pulls the content back in after a change of size.
}

} // namespace Engine
