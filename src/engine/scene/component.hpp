#pragma once

#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"

#include <concepts>
#include <memory>

namespace Engine {

class SceneObject;

/// A piece of a scene object. It is live while it is enabled and its object is active in the hierarchy. The engine
/// calls the callbacks; one that throws is logged, and the frame goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    bool IsLive() const { return _isLive; }
    void SetEnabled(bool isEnabled);

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    /// Once, when the object is first active. Everything activated together wakes before any of it is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}

    /// Once, after the component first became live and before its first step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}

    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// Makes a component that belongs to no object yet.
    template <std::derived_from<Component> T>
    static std::unique_ptr<Component> Create();

private:
    friend class SceneObject;
    friend class Scenes;
    friend class ObjectTemplate;

    void Wake();

    /// Enables or disables the component when that is due.
    void Refresh();

    SceneObject* _owner = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isTicking = false;

    // Which of the repeating callbacks the type overrides; the loop visits it for no others.
    bool _wantsPhysicsStep = false;
    bool _wantsFrame = false;
    bool _wantsLateFrame = false;
};

template <std::derived_from<Component> T>
std::unique_ptr<Component> Component::Create() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_wantsPhysicsStep = !requires {
        Inherited{&T::OnPhysicsStep};
    };
    component->_wantsFrame = !requires {
        Inherited{&T::OnFrame};
    };
    component->_wantsLateFrame = !requires {
        Inherited{&T::OnLateFrame};
    };
    return component;
}

} // namespace Engine
