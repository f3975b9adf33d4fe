/*
 * Gives a screen its links to the data, the sounds and the world, which `Connect` must set before
 * a click is played, a request sent or the ride loaded.
 */
#include "game/screens/acting_screen.hpp"

#include "game/components/level.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/data/sounds.hpp"
#include "game/services/module_loader.hpp"

namespace Client {

void ActingScreen::Connect(SharedData& data, AudioService& audioService, EntityWorld& world) {
    Inject(data);
    _audioService = &audioService;
    _ecsWorld = &world;
}

void ActingScreen::PlayClick() const {
    _audioService->Play(Sounds::UiClickSound);
}

void ActingScreen::LoadRide() const {
    // The screen is gone by the time the scene is there.
    DependenciesSingleton::Instance().ModuleLoader->LoadGameModule(
        [world = _ecsWorld] { world->NewEntity().Add<SpawnLevelRequest>(); });
}

} // namespace Client
