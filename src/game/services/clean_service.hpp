#pragma once

#include "game/services/pool_service.hpp"

namespace Client {

/// Takes objects out of play together with their entities.
class CleanService {
public:
    explicit CleanService(PoolService& poolService) : _poolService(poolService) {}

    void SetDefaultParent(Transform* parent) { _defaultParent = parent; }
    bool IsDefaultParent(const Transform* transform) const { return _defaultParent == transform; }

    /// Cleans up, then parks the object if it is a pool's.
    void DespawnSceneObject(SceneObject& object) const;
    void DestroySceneObject(SceneObject& object) const;

    /// Brings the object's body and animator to rest, and destroys its listed children and its entity. For the default
    /// parent, that is every entity object spawned below it.
    void PrepareEcsEntity(SceneObject& object) const;

private:
    PoolService& _poolService;
    Ref<Transform> _defaultParent;
};

} // namespace Client
