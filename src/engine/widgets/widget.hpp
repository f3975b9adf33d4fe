#pragma once

#include "engine/widgets/rect_transform.hpp"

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

private:
    mutable Ref<RectTransform> _area;
};

} // namespace Engine
