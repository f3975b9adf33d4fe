/*
 * Hands entities whose despawn timer has run out back to the template factory, and has the same
 * factory fill the spawn points.
 */
#include "game/systems/core/spawn_systems.hpp"

namespace Client {

void DespawnAtTimerSystem::Run() {
    for (const Entity entity : _timerFilter) {
        _templateFactory->Despawn(entity);
    }
}

void SpawnPointSystem::Run() {
    for (auto [entity, point, data] : _filter) {
        if (SceneObject& object = ObjectOf(entity); object.IsActiveInHierarchy()) {
            _templateFactory->Spawn(data.Template, point.Value->Position(), point.Value->Rotation(), &object)
                .Set(SpawnData{data.Id, entity, &object});
            // The marker stops a second spawn. An inactive point stays unmarked, so it is tried
            // again on the next run.
            entity.Add<WorkedOutMarker>();
        }
    }
}

} // namespace Client
