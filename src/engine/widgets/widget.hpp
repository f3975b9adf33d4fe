#pragma once

#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/widget_entry.hpp"

namespace Engine {

/// A component that works within its object's rectangle.
class Widget : public Component {
public:
    /// Throws when the object has no rectangle.
    RectTransform& Area() const {
        if (!_area) {
            _area = &Owner().GetComponent<RectTransform>();
        }
        return *_area;
    }

    /// Adds its part to what drawing and tapping know of its object.
    virtual void Describe(WidgetEntry& /*entry*/) {}

private:
    mutable Ref<RectTransform> _area;
};

} // namespace Engine
