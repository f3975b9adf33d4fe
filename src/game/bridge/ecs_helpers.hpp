/*
 * Shortcuts over entities for making one with its first component and for reading a component
 * without adding it when it is absent.
 */
#pragma once

#include "engine/core/text_format.hpp"
#include "engine/core/type_name.hpp"
#include "engine/ecs/entity.hpp"
#include "game/utility/namespaces.hpp"

#include <stdexcept>

namespace Client::EcsHelpers {

template <class T>
Entity NewEntityWith(EntityWorld& world, T value = {}) {
    return world.NewEntity().Set(std::move(value));
}

/// A component that must be there: unlike `Entity::Get`, this never adds one.
template <class T>
T& Req(Entity entity) {
    T* component = entity.Find<T>();
    if (!component) {
        throw std::logic_error(FormatText("Entity has no {0} component.", TypeName<T>()));
    }
    return *component;
}

// On a miss `value` is overwritten with a default `T`, so whatever the caller had in it is lost.
template <class T>
bool TryGet(Entity entity, T& value) {
    const T* component = entity.Find<T>();
    value = component ? *component : T{};
    return component != nullptr;
}

} // namespace Client::EcsHelpers
