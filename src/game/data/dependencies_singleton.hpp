#pragma once

#include "engine/core/object.hpp"
#include "engine/core/singletons.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

class EntryPoint;
class GameCleaner;
class ModuleLoader;
class SceneData;
class UiProvider;

/// The few references that cross from one scene to another, which content cannot set.
class DependenciesSingleton {
public:
    Ref<Client::UiProvider> UiProvider;
    Ref<Client::ModuleLoader> ModuleLoader;
    Ref<Client::SceneData> SceneData; ///< Empty while no module is loaded.
    Ref<Client::GameCleaner> GameCleaner;

    static DependenciesSingleton& Instance() { return Singletons::Of<DependenciesSingleton>(); }

    const Ref<Client::EntryPoint>& EntryPoint() const { return _entryPoint; }
    void RegisterEntryPoint(const Ref<Client::EntryPoint>& entryPoint) { _entryPoint = entryPoint; }

private:
    Ref<Client::EntryPoint> _entryPoint;
};

} // namespace Client
