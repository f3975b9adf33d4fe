#pragma once

#include "engine/core/asset.hpp"
#include "engine/scene/scene_object.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

struct ComponentType;

/// A tree of objects that is never in play itself; `Scenes::Instantiate` makes copies of it. References within the
/// tree lead, in a copy, to that copy's own objects.
class ObjectTemplate {
public:
    const SceneObject& Root() const { return *_root; }

    /// For building one. The first object, which has no parent, is the root; a parent comes before its children.
    SceneObject& AddObject(SceneObject* parent);
    Component& AddComponent(SceneObject& object, const ComponentType& type);

    /// The copy is in no scene yet, so nothing in it has woken.
    std::unique_ptr<SceneObject> Copy() const;

private:
    /// An object or a component, in the order it was added.
    struct Piece {
        Object* Original;
        size_t Holder;             ///< The place of its parent or object.
        const ComponentType* Type; ///< Null for an object.
    };

    void Record(Object& original, const SceneObject* holder, const ComponentType* type);

    std::unique_ptr<SceneObject> _root;
    std::vector<Piece> _pieces;
    std::unordered_map<const Object*, size_t> _placeOf;
};

} // namespace Engine
