#pragma once

#include "engine/ecs/entity.hpp"
#include "game/services/clean_service.hpp"
#include "game/services/pool_service.hpp"

namespace Client {

/// Puts copies of templates into play and takes them out again, through their pool when they have one. Positions and
/// rotations are in world space.
class TemplateFactory {
public:
    TemplateFactory(EntityWorld& world, PoolService& poolService, CleanService& cleanService)
        : _world(world), _poolService(poolService), _cleanService(cleanService) {}

    /// Gives the copy and its listed children new entities. Without a parent it is a root object of the base scene.
    Entity Spawn(const Asset<ObjectTemplate>& original, const Vec3& position, const Quat& rotation, Transform* parent,
                 bool isFromThisLevel = true);

    /// A copy without an entity. Here and below, no parent means the default parent.
    SceneObject& SpawnGo(const Asset<ObjectTemplate>& original, const Vec3& position, const Quat& rotation,
                         Transform* parent);
    void SpawnWithEntity(Entity entity, const Asset<ObjectTemplate>& original, const Vec3& position,
                         const Quat& rotation, Transform* parent);

    void Despawn(Entity entity);
    void Despawn(SceneObject& object);

    void SetDefaultParent(Transform* parent);

private:
    SceneObject& TakeCopy(const Asset<ObjectTemplate>& original);

    EntityWorld& _world;
    PoolService& _poolService;
    CleanService& _cleanService;
    Ref<Transform> _defaultParent;
};

} // namespace Client
