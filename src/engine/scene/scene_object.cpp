/*
 * Keeps the ownership tree of scene objects consistent while they are moved, switched on or off
 * and given components. An object is held by its parent or, as a root, by its scene, and
 * `Siblings` picks the owning list. Moves go through `Unlink` and `Link`, with `MoveTo` around
 * them to preserve the world placement. Activity is spread last, so callbacks meet a finished
 * hierarchy.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/core/type_name.hpp"
#include "engine/scene/scenes.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        RefreshActivity();
    }
}

// Gathers the whole subtree first, then gives every affected component its `Wake` before any gets
// its `Refresh`. A root counts as having an active parent once it is in a scene.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(_parent ? _parent->_isActiveInHierarchy : _scene != nullptr, affected);
    for (Component* component : affected) {
        component->Wake();
    }
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::SpreadActivity(bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && _isActiveSelf;
    // An unchanged result ends the descent, because descendants depend on their parent only
    // through this flag. Switching on a child of an inactive parent therefore reaches no
    // component.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(isActive, affected);
    }
}

Scene& SceneObject::HomeScene() const {
    return _parent ? _parent->HomeScene() : *_scene;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->Roots;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating keeps the order of the others: moving index 0 to 2 turns A B C D into B C A D. An
    // index of 9 among four is clamped to 3.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership must leave the slot before it is erased, or erasing would destroy the object. The
    // links are cleared last because `Siblings` reads them.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    object->_parent = parent;
    object->_scene = parent ? nullptr : scene;
    object->MarkStale();
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::MoveTo(SceneObject* parent, Scene& scene) {
    // A copy, since relinking makes the cached placement stale and the setters below recompute it.
    const Placement before = Placed();
    Link(Unlink(), parent, &scene);
    SetPosition(before.Matrix[3]);
    SetRotation(before.Rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1.0f};
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. Under a parent flattened on
    // some axis the division is impossible, so the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0.0f) {
        SetLocalScale(before.Scale / parentScale);
    }
    RefreshActivity();
}

void SceneObject::SetParent(Transform* parent) {
    // Starts at the new parent itself and throws before anything has changed.
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
        if (ancestor == this) {
            throw std::logic_error(fmt::format("'{}' cannot be put below itself.", Name));
        }
    }
    if (parent != _parent) {
        MoveTo(parent ? &parent->AsObject() : nullptr, HomeScene());
    }
}

void SceneObject::KeepAcrossScenes() {
    MoveTo(nullptr, Scenes::Get()._kept);
}

void SceneObject::Destroy() {
    Scenes::Get()._doomedObjects.emplace_back(this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<const SceneObject*> queue{this};
    // Breadth first, so nearer matches win. The rest of a path is sought at any depth below a
    // match, and a match without it does not end the search.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->Name == path.substr(0, slash)) {
                if (slash == std::string_view::npos) {
                    return child.get();
                }
                if (SceneObject* found = child->FindChild(path.substr(slash + 1))) {
                    return found;
                }
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added.Wake();
    added.Refresh();
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}.", Name, TypeName(type)));
}

} // namespace Engine
