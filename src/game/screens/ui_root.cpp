/*
 * Brings the UI below a root to life and keeps track of its screens, its world texts and the
 * entities it handed out. OnStart registers with the provider and then gives each MonoEntity below
 * the root a new entity; OnDestroy undoes both. StartScreens fills the list that the screen toggle
 * walks, so a toggle before it switches nothing. Reading or adding to the world list first drops
 * the entries that have gone.
 */
#include "game/screens/ui_root.hpp"

#include "game/data/dependencies_singleton.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

// The result refers to the member itself, so adding or removing a screen while looping over it
// invalidates the loop.
const std::vector<Ref<SceneObject>>& UiRoot::WorldUiScreens() {
    DropDespawnedWorldUi();
    return _worldUiScreens;
}

void UiRoot::AddScreenToWorldUiScreens(SceneObject& screen) {
    DropDespawnedWorldUi();
    RemoveScreenToWorldUiScreens(screen); // A pooled copy may come back before it was missed.
    _worldUiScreens.emplace_back(&screen);
}

void UiRoot::RemoveScreenToWorldUiScreens(const SceneObject& screen) {
    std::erase_if(_worldUiScreens, [&screen](const Ref<SceneObject>& listed) { return listed.Get() == &screen; });
}

void UiRoot::TriggerShowStateAllScreen() {
    _isUiEnabled = !_isUiEnabled;
    for (const Ref<BaseScreen>& screen : _screens) {
        screen->Owner().SetActive(_isUiEnabled);
    }
}

void UiRoot::TriggerShowStateAllWorldUiScreen() {
    _isWorldUiEnabled = !_isWorldUiEnabled;
    // Goes through the accessor rather than the field, so that no vanished object is dereferenced.
    for (const Ref<SceneObject>& screen : WorldUiScreens()) {
        screen->SetActive(_isWorldUiEnabled);
    }
}

void UiRoot::OnStart() {
    Register(*DependenciesSingleton::Instance().UiProvider);
    // The search includes inactive objects because StartScreens leaves its screens inactive, and
    // their entities would be missed otherwise.
    for (MonoEntity* monoEntity : Owner().FindAllInChildren<MonoEntity>(Search::IncludeInactive)) {
        _providedEntities.emplace_back(monoEntity);
        monoEntity->Provide(_ecsWorld->NewEntity());
    }
    _isInitialized = true;
}

void UiRoot::OnDestroy() {
    if (const Ref<UiProvider>& provider = DependenciesSingleton::Instance().UiProvider) {
        Unregister(*provider);
    }
    for (const Ref<MonoEntity>& monoEntity : _providedEntities) {
        if (monoEntity) {
            monoEntity->Entity.Destroy();
        }
    }
    _providedEntities.clear();
}

void UiRoot::StartScreens(SharedData& data) {
    for (BaseScreen* screen : Owner().FindAllInChildren<BaseScreen>(Search::IncludeInactive)) {
        _screens.emplace_back(screen);
        screen->Owner().SetActive(true);
        // The data goes in before Init, so that Init can already use it.
        screen->Inject(data);
        screen->Init();
        screen->Owner().SetActive(false);
    }
}

void UiRoot::SetTutorialShowState(TutorialStep step, bool isShow) const {
    if (const Ref<TutorialBaseScreen>* overlay = TutorialsScreens.Find(step)) {
        (*overlay)->SetShowState(isShow);
    }
}

void UiRoot::DropDespawnedWorldUi() {
    std::erase_if(_worldUiScreens, [](const Ref<SceneObject>& screen) {
        if (!screen) {
            return true;
        }
        const MonoEntity* monoEntity = screen->FindComponent<MonoEntity>();
        // A pooled object outlives its despawn, so a dead entity is the sign that it is out of
        // play. An object without a MonoEntity stays listed for as long as it exists.
        return monoEntity && !monoEntity->Entity.IsAlive();
    });
}

} // namespace Client
