#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/image.hpp"

namespace Engine {

/// A value shown along a horizontal track.
class Slider final : public Control {
public:
    float Min = 0.0f;
    float Max = 1.0f;
    bool Draggable = true;

    /// Raised when the value really changes, whether the player or the game changed it.
    Event<float> ValueChanged;

    float Value() const { return _value; }

    /// Clamped to the range.
    void SetValue(float value);

    void OnEnable() override { ShowValue(); }
    void OnLateFrame() override { ShowValue(); } // The range or the track may have changed.
    void OnPress(const Vec2& point) override { OnDrag(point); }
    void OnDrag(const Vec2& point) override;
    bool KeepsDrags() const override { return Draggable; }

private:
    void ShowValue();

    float _value = 0.0f;
    Ref<Image> _fill;           ///< Its rectangle is the track.
    Ref<RectTransform> _handle; ///< Optional; a child of the fill, anchored to its left end.

    FIELDS(Min, Max, Draggable, _value, _fill, _handle)
};

} // namespace Engine
