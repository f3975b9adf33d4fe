/*
 * Makes the widget types known by name to the component registry, and registers the numbers that
 * animations may read and write on them. Each animated property is a name with a getter and a
 * setter for one component type, so `Alpha` can be registered both for a canvas group and for a
 * graphic.
 */
#include "engine/widgets/widget_components.hpp"

#include "engine/animation/animated_properties.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"

namespace Engine {
namespace {

// The member pointer is captured by value, so one pair of functions serves every colour channel.
void AnimateChannel(std::string name, float Color::*channel) {
    AnimatedProperties::Register<Graphic>(
        std::move(name), [channel](const Graphic& graphic) { return graphic.Color.*channel; },
        [channel](Graphic& graphic, float value) { graphic.Color.*channel = value; });
}

void AnimateOffset(std::string name, int axis) {
    AnimatedProperties::Register<RectTransform>(
        std::move(name), [axis](const RectTransform& rect) { return rect.Offset()[axis]; },
        [axis](RectTransform& rect, float value) {
            // Changes one axis and keeps the other, so both can be animated independently. Writing
            // through `SetOffset` also moves the object.
            Vec2 offset = rect.Offset();
            offset[axis] = value;
            rect.SetOffset(offset);
        });
}

} // namespace

void RegisterWidgetComponents() {
    ComponentTypes::RegisterAs<RectTransform>("Rect");
    ComponentTypes::Register<Canvas, CanvasGroup, Image, Label, Button, Slider, ScrollView, Layout>();

    AnimatedProperties::Register<CanvasGroup>("Alpha", &CanvasGroup::Alpha,
                                              [](CanvasGroup& group, float alpha) { group.Alpha = alpha; });
    AnimateChannel("Alpha", &Color::A);
    AnimateChannel("Red", &Color::R);
    AnimateChannel("Green", &Color::G);
    AnimateChannel("Blue", &Color::B);
    AnimateOffset("OffsetX", 0);
    AnimateOffset("OffsetY", 1);
}

} // namespace Engine
