#pragma once

#include "game/bridge/mono_provider.hpp"
#include "game/data/kinds.hpp"

#include <vector>

namespace Client {

/// Applied early in the next pass of the systems. Of several, the last wins.
struct SetGameStateRequest {
    GameStateType NewGameStateType = GameStateType::None;
};

struct GameStateChangedEvent {};
struct InitVolumeRequest {};

struct GarageProvider {
    Ref<Transform> CarPoint;
    std::vector<Ref<SceneObject>> Pins; ///< On the map, one for each level in play order.

    FIELDS(CarPoint, Pins)
};
using GarageMonoProvider = MonoProvider<GarageProvider>;

} // namespace Client
