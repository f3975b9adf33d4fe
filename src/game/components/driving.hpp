#pragma once

#include "game/bridge/mono_provider.hpp"

namespace Client {

/// The point that runs ahead of the car on a path. The car steers towards it.
struct CarTargetTagProvider {};
using CarTargetTagMonoProvider = MonoProvider<CarTargetTagProvider>;

struct MovingState {};
struct StartMovingTargetRequest {};

/// The share of the road at the point nearest the car.
struct CarProgress {
    float NormalizedT = 0.0f;
};

/// The same along the detour to a loot spot.
struct LootSpotPathCarProgress {
    float NormalizedT = 0.0f;
};

// All of the following go on the car.

struct StopDriveRequest {};
struct ContinueDriveRequest {};

/// Halted, with the brakes on.
struct StopState {};
struct StopByStopMarker {};

/// On the detour to a loot spot, or scavenging at its end.
struct LootSpotState {};
struct DecreaseSpeedState {};

} // namespace Client
