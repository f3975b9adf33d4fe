/*
 * Describes spawn points and what they placed, and schedules an entity's removal by putting a
 * request and a countdown on it together.
 */
#pragma once

#include "engine/scene/object_template.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/timers.hpp"

namespace Client {

struct SpawnPointProvider {
    Ref<Transform> Value;

    FIELDS(Value)
};
using SpawnPointMonoProvider = MonoProvider<SpawnPointProvider>;

struct SpawnPointDataProvider {
    Asset<ObjectTemplate> Template;
    int Id = 0;

    FIELDS(Template, Id)
};
using SpawnPointDataMonoProvider = MonoProvider<SpawnPointDataProvider>;

/// On whatever a spawn point has placed.
struct SpawnData {
    int Id = 0;
    Entity SpawnEntity;
    Ref<Transform> Point;
};

struct DespawnAtTimerRequest {};

// A second call replaces the timer, so the countdown starts over from the new `seconds`.
inline Entity DespawnAfter(Entity entity, float seconds) {
    return entity.Add<DespawnAtTimerRequest>().Set(Timer<DespawnTimer>{seconds});
}

} // namespace Client
