#pragma once

#include "engine/core/facility.hpp"
#include "engine/scene/scene_object.hpp"

#include <functional>
#include <map>
#include <string>

namespace Engine {

/// The numbers of components that clips may drive, beside the placement of objects. A clip gives such a number
/// outright; where a state has no track for it, it returns to what it was when the animator woke.
class AnimatedProperties : public Facility<AnimatedProperties> {
public:
    struct Property {
        Component* (*FindOn)(const SceneObject& object);
        std::function<float(const Component&)> Read;
        std::function<void(Component&, float)> Write;
    };

    /// Several component types may offer one name; the first registered that an object has is driven.
    template <class T>
    static void Register(std::string name, std::function<float(const T&)> read, std::function<void(T&, float)> write) {
        Get()._properties.emplace(
            std::move(name),
            Property{[](const SceneObject& object) -> Component* { return object.FindComponent<T>(); },
                     [read](const Component& component) { return read(static_cast<const T&>(component)); },
                     [write](Component& component, float value) { write(static_cast<T&>(component), value); }});
    }

    static bool Contains(const std::string& name) { return Get()._properties.contains(name); }

    /// Null when the object has no component that offers it.
    static const Property* Find(const std::string& name, const SceneObject& object) {
        for (auto [entry, end] = Get()._properties.equal_range(name); entry != end; ++entry) {
            if (entry->second.FindOn(object)) {
                return &entry->second;
            }
        }
        return nullptr;
    }

private:
    std::multimap<std::string, Property> _properties;
};

} // namespace Engine
