/*
 * Reads the pointer's world position and the screen's width, and scrolls views by short
 * animations. The scroll functions only start a tween tied to the scroll view; the tween then
 * writes the position as time passes.
 */
#include "game/utility/screen_tools.hpp"

#include "engine/async/tween.hpp"
#include "engine/core/screen.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"

namespace Client::Utility {

Vec3 MousePointInWorld() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 origin = camera->ScreenToRay(Input::PointerPosition()).Origin;
    return {origin.x, origin.y, 0.0f};
}

float GetHalfScreenWidth() {
    const int half = Screen::Size().x / 2;
    return static_cast<float>(half);
}

void ScrollToTop(ScrollView& scrollRect) {
    constexpr float kSeconds = 0.1f;
    Tweens::Between(scrollRect, scrollRect.VerticalPosition(), 1.0f, kSeconds,
                    [&scrollRect](float position) { scrollRect.SetVerticalPosition(position); });
}

void ScrollToX(int index, std::span<const Ref<RectTransform>> items, ScrollView& scrollRect, float scrollDuration) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return;
    }
    const float first = items.front()->AnchoredPosition().x;
    const float distance = items.back()->AnchoredPosition().x - first;
    // A single item, or items that share one x, give a distance of 0, which must not reach the
    // division below.
    if (distance <= 0.0f) {
        return;
    }
    // Items at x 100, 200 and 500 with index 1 give (200 - 100) / 400 = 0.25.
    const float goal = Clamp01((items[index]->AnchoredPosition().x - first) / distance);
    const auto scroll = [&scrollRect](float position) { scrollRect.SetHorizontalPosition(position); };
    Tweens::Between(scrollRect, scrollRect.HorizontalPosition(), goal, scrollDuration, scroll).WithEase(Ease::OutCubic);
}

} // namespace Client::Utility
