#pragma once

#include "engine/content/node.hpp"
#include "engine/core/type_info.hpp"

namespace Engine {

class SceneObject;

/// Fills a value from a node, following its type's field list; fields that the node leaves out keep what they hold.
/// `scope` is the object that references are looked up from, null outside a template. Throws `ContentError`.
void ReadValue(const Node& node, void* value, const TypeInfo& type, SceneObject* scope);

template <class T>
T ReadAs(const Node& node) {
    T value{};
    ReadValue(node, &value, TypeOf<T>(), nullptr);
    return value;
}

} // namespace Engine
