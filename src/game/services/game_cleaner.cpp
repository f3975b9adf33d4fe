/*
 * Destroys entities by what they carry. The passes for menu and game go by component type, while
 * the one after unloading looks for references to objects that no longer exist, so it finds
 * nothing until the scene's objects are gone.
 */
#include "game/services/game_cleaner.hpp"

#include "game/components/driving.hpp"
#include "game/components/flow.hpp"
#include "game/components/level.hpp"
#include "game/components/motion.hpp"
#include "game/components/road_events.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"

namespace Client {
namespace {

template <class... Components>
void DestroyWithAnyOf(const EntityWorld& world) {
    for (const Entity entity : world.AllEntities()) {
        // One of the listed types is enough. The test stops at the first match, so an entity with
        // several is still destroyed once.
        if ((entity.Has<Components>() || ...)) {
            entity.Destroy();
        }
    }
}

} // namespace

void GameCleaner::CleanAfterMenu() const {
    DestroyWithAnyOf<GarageProvider, CarProvider>(_world);
}

void GameCleaner::CleanAfterGame() const {
    DestroyWithAnyOf<PlayerTagProvider, CarTargetTagProvider, LevelProvider, EnemyTagProvider, TransformMoving,
                     FlamethrowerProvider, RocketLauncherProvider, LootSpotProvider, GameFailedEvent>(_world);
}

void GameCleaner::CleanAfterUnload() const {
    for (const Entity entity : _world.AllEntities()) {
        // Entities that never had an object are left alone; only a provider whose reference is
        // empty counts.
        if (const auto* object = entity.Find<SceneObjectProvider>(); object && !object->Value) {
            entity.Destroy();
        }
    }
}

} // namespace Client
