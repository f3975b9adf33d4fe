/*
 * Keeps the value within its range and mirrors it in the fill and the handle, while a press or
 * drag turns a screen position back into a value.
 */
#include "engine/widgets/slider.hpp"

#include <utility>

namespace Engine {

void Slider::SetValue(float value) {
    // Written so that NaN ends up at `Min`.
    const float clamped = value > Min ? glm::min(value, Max) : Min;
    const bool isChanged = std::exchange(_value, clamped) != clamped;
    // Comes before the event, so listeners find the display up to date.
    ShowValue();
    if (isChanged) {
        ValueChanged.Raise(_value);
    }
}

void Slider::OnDrag(const Vec2& point) {
    if (Draggable) {
        const Rect track = (_fill ? _fill->Area() : Area()).ScreenRect();
        SetValue(glm::mix(Min, Max, Clamp01((point.x - track.Min.x) / track.Size().x)));
    }
}

void Slider::ShowValue() {
    if (!_fill) {
        return;
    }
    _fill->FillAmount = Clamp01((_value - Min) / (Max - Min));
    if (_handle) {
        _handle->SetAnchoredPosition({_fill->FillAmount * _fill->Area().Width(), _handle->AnchoredPosition().y});
    }
}

} // namespace Engine
