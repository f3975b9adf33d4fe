/*
 * Describes dropped items: a request carries the owner, template, amount, position and direction
 * of a drop, and a timer kind marks the wait before pick-up.
 */
#pragma once

#include "engine/scene/object_template.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/timers.hpp"

namespace Client {

struct DropItemProvider {
    Ref<SceneObject> VFX;

    FIELDS(VFX)
};
using DropItemMonoProvider = MonoProvider<DropItemProvider>;

struct DropItemRequest {
    Entity Owner;
    Asset<ObjectTemplate> DropItemTemplate;
    int DropItemAmount = 0;
    Vec3 DropPosition;
    Vec3 Direction;
};

struct TimerToGetDroppedItem : TimerKind {};

} // namespace Client
