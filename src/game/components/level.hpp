#pragma once

#include "engine/render/light.hpp"
#include "engine/scene/spline.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/material_color_changer.hpp"
#include "game/data/kinds.hpp"

namespace Client {

struct LevelProvider {
    Ref<SplinePath> Path; ///< The road. It lies at the origin, so its own coordinates are the world's.
    Ref<Client::MaterialColorChanger> MaterialColorChanger;
    Ref<Engine::Light> Light;

    FIELDS(Path, MaterialColorChanger, Light)
};
using LevelMonoProvider = MonoProvider<LevelProvider>;

struct CurrentLevelTag {};

struct SpawnLevelRequest {};

/// Spawns the last level again, as a new try.
struct RestartLevelRequest {};
struct StartLevelRequest {};
struct StartWorldSoundRequest {};
struct LevelCompleteRequest {};
struct GameFailedEvent {};

/// A marker on the progress bar.
struct RoadEventWithPercent {
    RoadEventType EventType = RoadEventType::None;
    float SpawnAtThisProgress = 0.0f;
};

} // namespace Client
