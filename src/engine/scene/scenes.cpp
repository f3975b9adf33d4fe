/*
 * Runs the life of objects in play, from entering a scene to their removal. New objects are linked
 * and placed before their activity is refreshed. Enlisted components wait in a queue for
 * `StartPending`, which moves them into the rosters that the per-frame calls walk. Requested
 * destruction and single loads are put off until `FinishFrame`, so an object doomed during a
 * callback stays in the hierarchy until then.
 */
#include "engine/scene/scenes.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

namespace Engine {
namespace {

void CallEach(Roster<Component>& components, void (Component::*callback)()) {
    components.ForEach([callback](Component& component) { RunGuarded([&] { (component.*callback)(); }); });
}

/// Handles each living target of a queue, those that join on the way included, and empties it.
template <class T, class Handler>
void Drain(std::vector<Ref<T>>& queue, Handler handle) {
    // Goes by index because a handler may append to the queue, which can reallocate it and would
    // invalidate iterators.
    for (size_t index = 0; index < queue.size(); ++index) {
        if (T* target = queue[index].Get()) {
            handle(*target);
        }
    }
    queue.clear();
}

} // namespace

SceneObject& Scenes::Enter(std::unique_ptr<SceneObject> object, Transform* parent, Scene& scene) {
    return SceneObject::Link(std::move(object), parent ? &parent->AsObject() : nullptr, &scene);
}

SceneObject& Scenes::CreateObject(std::string name, Transform* parent) {
    SceneObject& object = Enter(std::unique_ptr<SceneObject>{new SceneObject}, parent, Get().Active());
    object.Name = std::move(name);
    object.RefreshActivity();
    return object;
}

SceneObject& Scenes::Instantiate(const ObjectTemplate& original, Transform* parent) {
    SceneObject& copy = Enter(original.Copy(), parent, Get().Active());
    copy.RefreshActivity();
    return copy;
}

SceneObject& Scenes::Instantiate(const ObjectTemplate& original, const Vec3& position, const Quat& rotation,
                                 Transform* parent) {
    SceneObject& copy = Enter(original.Copy(), parent, Get().Active());
    // Placed after linking, so the world values are converted through the parent, and before the
    // refresh, so components wake at their final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.RefreshActivity();
    return copy;
}

void Scenes::LoadNow(const std::string& name) {
    // Copied before the scene is added, so a copy that throws leaves no empty scene behind.
    std::unique_ptr<SceneObject> root = _catalogue[name]->Copy();
    Enter(std::move(root), nullptr, _scenes.emplace_back(Scene{name})).RefreshActivity();
}

// The name is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task<> Scenes::LoadAdditive(std::string name) {
    co_await Wait::StartOfFrame();
    Get().LoadNow(name);
}

Task<> Scenes::Unload(std::string name) {
    co_await Wait::StartOfFrame();
    std::list<Scene>& scenes = Get()._scenes;
    const auto scene = std::ranges::find(scenes, name, &Scene::Name);
    if (scene == scenes.end()) {
        throw std::logic_error("The scene '" + name + "' is not loaded.");
    }
    // Emptied before erasing, because unlinking a root reaches its list through the scene. The
    // other scenes stay put in the `std::list`, so the pointers their roots hold remain valid.
    Empty(*scene);
    scenes.erase(scene);
}

std::string Scenes::ActiveSceneName() {
    return Get().Active().Name;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::find(Get()._scenes, name, &Scene::Name) != Get()._scenes.end();
}

std::vector<SceneObject*> Scenes::Roots() {
    std::vector<SceneObject*> roots;
    const auto addRootsOf = [&roots](const Scene& scene) {
        for (const auto& root : scene.Roots) {
            roots.push_back(root.get());
        }
    };
    std::ranges::for_each(Get()._scenes, addRootsOf);
    addRootsOf(Get()._kept);
    return roots;
}

void Scenes::Enlist(Component& component) {
    // A component that has not started only joins the queue, and `StartPending` enlists it again.
    // The ticking flag below makes repeated calls harmless.
    if (!component._hasStarted) {
        _unstarted.emplace_back(&component);
        return;
    }
    if (std::exchange(component._isTicking, true)) {
        return;
    }
    if (component._wantsPhysicsStep) {
        _onPhysicsStep.Add(component);
    }
    if (component._wantsFrame) {
        _onFrame.Add(component);
    }
    if (component._wantsLateFrame) {
        _onLateFrame.Add(component);
    }
}

// Leaves `_unstarted` alone; `StartPending` passes over components that are no longer live.
void Scenes::Dismiss(Component& component) {
    if (!std::exchange(component._isTicking, false)) {
        return;
    }
    if (component._wantsPhysicsStep) {
        _onPhysicsStep.Remove(component);
    }
    if (component._wantsFrame) {
        _onFrame.Remove(component);
    }
    if (component._wantsLateFrame) {
        _onLateFrame.Remove(component);
    }
}

void Scenes::StartPending() {
    Drain(_unstarted, [this](Component& component) {
        // Marked as started before `Enlist`, which would otherwise queue it again without end.
        // Enlisted before `OnStart`, so that a component dismissed during its own start is really
        // taken off the rosters. One that is not live is dropped unmarked and can be queued again
        // later.
        if (component._isLive && !std::exchange(component._hasStarted, true)) {
            Enlist(component);
            RunGuarded([&component] { component.OnStart(); });
        }
    });
}

void Scenes::CallPhysicsStep() {
    CallEach(_onPhysicsStep, &Component::OnPhysicsStep);
}

void Scenes::CallFrame() {
    CallEach(_onFrame, &Component::OnFrame);
}

void Scenes::CallLateFrame() {
    CallEach(_onLateFrame, &Component::OnLateFrame);
}

void Scenes::CallPause(bool isPaused) {
    // Works on a list gathered beforehand, so callbacks may add objects without disturbing the
    // loop. Inactive objects are passed over, but a disabled component on an active one is still
    // called.
    for (Component* component : FindAll<Component>()) {
        RunGuarded([=] { component->OnPause(isPaused); });
    }
}

void Scenes::CallQuit() {
    for (Component* component : FindAll<Component>()) {
        RunGuarded([=] { component->OnQuit(); });
    }
}

void Scenes::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component._isAwake) {
        RunGuarded([&component] { component.OnDestroy(); });
    }
    // Frees the component, so the reference must not be used afterwards.
    std::erase_if(component._owner->_components, [&component](const auto& held) { return held.get() == &component; });
}

void Scenes::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    // The whole subtree hears `OnDestroy` before any of it is freed. Inactive objects are included
    // since the root has just been switched off, and components that never woke are left out.
    for (Component* component : object.FindAllInChildren<Component>(Search::IncludeInactive)) {
        if (component->_isAwake) {
            RunGuarded([component] { component->OnDestroy(); });
        }
    }
    object.SetActive(false); // In case a callback switched it on again: nothing may stay enlisted.
    // The returned pointer is dropped, which destroys the object and everything below it.
    object.Unlink();
}

void Scenes::Empty(Scene& scene) {
    // Checks the list anew each time, so roots that a callback adds to this scene go too.
    while (!scene.Roots.empty()) {
        DestroyNow(*scene.Roots.back());
    }
}

void Scenes::UnloadLoaded() {
    for (; !_scenes.empty(); _scenes.pop_back()) {
        Empty(_scenes.back());
    }
}

void Scenes::FinishFrame() {
    Drain(_doomedComponents, [](Component& component) { DestroyNow(component); });
    Drain(_doomedObjects, [](SceneObject& object) { DestroyNow(object); });
    if (!_nextSingle.empty()) {
        UnloadLoaded();
        // The name is taken out before loading, so a failed load is not repeated next frame, and a
        // `LoadSingle` called while the scene wakes waits for the next `FinishFrame`.
        RunGuarded([this] { LoadNow(std::exchange(_nextSingle, {})); });
    }
}

void Scenes::UnloadEverything() {
    UnloadLoaded();
    Empty(_kept);
    _catalogue.Clear();
}

} // namespace Engine
