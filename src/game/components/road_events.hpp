#pragma once

#include "engine/render/outline.hpp"
#include "engine/scene/spline.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/markers.hpp"
#include "game/components/timers.hpp"
#include "game/data/kinds.hpp"
#include "game/data/serializable_dictionary.hpp"

namespace Client {

struct LootSpotProvider {
    Ref<SplinePath> Path;       ///< The detour; it runs along local -Z, since a spot faces the car.
    Ref<Transform> FinishPoint; ///< Scavenging starts when the car comes near this.
    Ref<SceneObject> View;
    Ref<Engine::Outline> Outline;

    FIELDS(Path, FinishPoint, View, Outline)
};
using LootSpotMonoProvider = MonoProvider<LootSpotProvider>;

/// The seconds of scavenging up to which a spot's waves have been spawned.
struct SpawnedTimer {
    float Value = 0.0f;
};

/// Ends a spot for good: no more questions, payouts or waves.
inline void WriteOffLootSpot(Entity spot) {
    spot.Add<DeadState>().Remove<Timer<TimerToLoot>>();
}

struct StopView {
    Ref<SceneObject> View;
    Ref<SceneObject> DamagedView;

    FIELDS(View, DamagedView)
};
using StopByStopType = SerializableDictionary<StopType, StopView>;

struct StopProvider {
    StopByStopType Views;
    Ref<Engine::Outline> Outline;

    FIELDS(Views, Outline)
};
using StopMonoProvider = MonoProvider<StopProvider>;

struct StopTypeData {
    StopType Value = StopType::None;
};

/// The middle of a stop's guards.
struct EnemySpawnPoint {
    Vec3 Value;
};

struct SpawnStopBossEvent {};
struct BossTag {};

/// Cars or a truck, as opposed to a boss.
inline bool IsParkedStop(Entity entity) {
    return entity.Has<StopProvider>() && !entity.Has<BossTag>();
}

} // namespace Client
