#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Scene;

/// Whether a search below an object looks into inactive ones.
enum class Search { ActiveOnly, IncludeInactive };

/// A named thing in a scene. It owns its components and children. `Scenes` makes them.
class SceneObject final : public Transform {
public:
    ~SceneObject() override = default;

    std::string Name;
    std::string Tag;
    Engine::Layer Layer; ///< Read when a collider is enabled.

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Keeps the object where it is in the world. Without a parent it becomes a root of the scene it is in.
    void SetParent(Transform* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Makes the object a root that no scene takes with it.
    void KeepAcrossScenes();

    /// Removes the object and all below it at the end of the frame.
    void Destroy();

    /// The nearest descendant of that name, active or not; "Card/Price" looks for a "Price" below a "Card".
    SceneObject* FindChild(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(Component::Create<T>()));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& GetComponent() const {
        T* found = FindComponent<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    /// On this object, or else on its nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* found = FindComponent<T>();
        return found || !Parent() ? found : Parent()->FindInParents<T>();
    }

    /// On this object and below it, in hierarchy order.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        Collect(all, search);
        return all;
    }

    /// The same into a list of the caller's, so that a search every frame allocates nothing once the list has grown.
    template <class T>
    void FindAllInChildren(std::vector<T*>& into, Search search = Search::ActiveOnly) const {
        into.clear();
        Collect(into, search);
    }

    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> all = FindAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Scenes;
    friend class ObjectTemplate;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& all, Search search) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                all.push_back(found);
            }
        }
        for (const auto& child : Children()) {
            if (search == Search::IncludeInactive || child->_isActiveSelf) {
                child->Collect(all, search);
            }
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    Scene& HomeScene() const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;

    /// Takes the object out of the hierarchy, or puts it in: under `parent`, or else as a root of `scene`.
    std::unique_ptr<SceneObject> Unlink();
    static SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    void MoveTo(SceneObject* parent, Scene& scene);

    /// Passes a change of activity down the hierarchy and tells the components.
    void RefreshActivity();
    void SpreadActivity(bool isParentActive, std::vector<Component*>& affected);

    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr; ///< Set on roots only, and never on the objects of a template.
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
};

} // namespace Engine
