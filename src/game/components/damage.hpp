#pragma once

#include "engine/core/math.hpp"
#include "engine/ecs/entity.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// On the victim; the one way to hurt something. A later one replaces an earlier, so a victim takes one hit a frame.
struct HitRequest {
    Entity HitterEntity;
};

/// On a victim that lost health in this frame.
struct DamageEvent {
    float Value = 0.0f;
    Entity DamagerEntity;
    bool IsThisCrit = false;
};

struct LastDamage {
    Vec3 Direction; ///< From the hitter to the victim, not normalised.
    Entity DamagerEntity;
};

struct PushRequest {
    Entity Source;
    float Force = 0.0f;
};

/// On an entity of its own.
struct DeathEvent {
    Entity Dead;
};

struct GetLootRequest {};

} // namespace Client
