#pragma once

#include "engine/ecs/entity_world.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/data/kinds.hpp"
#include "game/data/serializable_dictionary.hpp"
#include "game/screens/tutorial_screens.hpp"

#include <vector>

namespace Client {

class UiProvider;

/// What the roots of the menu and of the ride share. A root registers with the `UiProvider` when it starts, which has
/// it start its screens. The entities below it live as long as it does.
class UiRoot : public Component {
public:
    using TutorialScreens = SerializableDictionary<TutorialStep, Ref<TutorialBaseScreen>>;

    TutorialScreens TutorialsScreens;

    /// True once the screens have started and the entities exist.
    bool Initialized() const { return _isInitialized; }

    /// A step without an overlay is ignored.
    void ShowTutorialScreen(TutorialStep step) const { SetTutorialShowState(step, true); }
    void HideTutorialScreen(TutorialStep step) const { SetTutorialShowState(step, false); }

    /// The floating texts in the world. One that is destroyed or goes back to its pool leaves the list by itself.
    const std::vector<Ref<SceneObject>>& WorldUiScreens();
    void AddScreenToWorldUiScreens(SceneObject& screen);
    void RemoveScreenToWorldUiScreens(const SceneObject& screen);

    /// Developer toggles. They switch the objects directly, and remember nothing about each.
    void TriggerShowStateAllScreen();
    void TriggerShowStateAllWorldUiScreen();

    void OnStart() final;
    void OnDestroy() final;

protected:
    Ref<EntityWorld> _ecsWorld;

    virtual void Register(UiProvider& provider) = 0;
    virtual void Unregister(UiProvider& provider) = 0;
    /// Starts every screen below the root, and leaves it inactive.
    void StartScreens(SharedData& data);

private:
    void SetTutorialShowState(TutorialStep step, bool isShow) const;
    void DropDespawnedWorldUi();

    std::vector<Ref<BaseScreen>> _screens;
    std::vector<Ref<SceneObject>> _worldUiScreens;
    std::vector<Ref<MonoEntity>> _providedEntities;
    bool _isUiEnabled = true;
    bool _isWorldUiEnabled = false;
    bool _isInitialized = false;

    FIELDS(TutorialsScreens)
};

} // namespace Client
