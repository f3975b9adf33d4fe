#pragma once

#include "engine/async/task.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/roster.hpp"
#include "engine/scene/object_template.hpp"

#include <list>
#include <string>
#include <vector>

namespace Engine {

struct Scene {
    std::string Name;
    std::vector<std::unique_ptr<SceneObject>> Roots;
};

/// Owns every object in play and calls the components back. The scene loaded first is the active one: new objects
/// without a parent go there.
class Scenes : public Facility<Scenes> {
public:
    using Catalogue = OrderedMap<std::string, Asset<ObjectTemplate>>;

    static SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    /// The copy takes the template's placement as its local one, and has woken by the time this returns.
    static SceneObject& Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

    /// The same, at a place in the world.
    static SceneObject& Instantiate(const ObjectTemplate& original, const Vec3& position, const Quat& rotation,
                                    Transform* parent = nullptr);

    /// Loads beside the others when the next frame begins, so the scene has started before it is first drawn.
    static Task<> LoadAdditive(std::string name);
    static Task<> Unload(std::string name);

    /// Replaces all loaded scenes with this one at the end of the frame.
    static void LoadSingle(std::string name) { Get()._nextSingle = std::move(name); }

    static std::string ActiveSceneName();
    static bool IsLoaded(std::string_view name);

    /// Every root object of every scene, those kept across scenes last.
    static std::vector<SceneObject*> Roots();

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        for (const SceneObject* root : Roots()) {
            if (search == Search::IncludeInactive || root->IsActiveSelf()) {
                root->Collect(all, search);
            }
        }
        return all;
    }

    // For the frame loop.
    void SetCatalogue(Catalogue catalogue) { _catalogue = std::move(catalogue); }
    void LoadNow(const std::string& name);
    void StartPending();
    void CallPhysicsStep();
    void CallFrame();
    void CallLateFrame();
    void CallPause(bool isPaused);
    void CallQuit();
    void FinishFrame();
    void UnloadEverything();

private:
    friend class Component;
    friend class SceneObject;

    Scene& Active() { return _scenes.empty() ? _kept : _scenes.front(); }
    static SceneObject& Enter(std::unique_ptr<SceneObject> object, Transform* parent, Scene& scene);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void Empty(Scene& scene);
    void UnloadLoaded();

    void Enlist(Component& component);
    void Dismiss(Component& component);

    Catalogue _catalogue;
    std::list<Scene> _scenes;
    Scene _kept;
    std::string _nextSingle;

    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    Roster<Component> _onPhysicsStep;
    Roster<Component> _onFrame;
    Roster<Component> _onLateFrame;
};

} // namespace Engine
