#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/scene/object_template.hpp"
#include "game/data/shared_data.hpp"

#include <deque>

namespace Client {

/// On every copy that a pool has made.
class PoolObject final : public Component {
public:
    Asset<ObjectTemplate> TemplateRef;
};

/// Keeps copies of the templates that are spawned all the time. The copy parked longest is used first. A pool grows
/// by one when it is asked while empty, and never shrinks.
class PoolService {
public:
    explicit PoolService(const SharedData& data);

    bool IsTemplateHavePool(const Asset<ObjectTemplate>& original) const { return _pools.Contains(original); }
    bool IsTemplateHaveFreeObjectsInPool(const Asset<ObjectTemplate>& original) const;
    bool IsSceneObjectHavePool(const SceneObject* object) const;

    /// An active root object; null for a template without a pool.
    SceneObject* GetSceneObjectFromPool(const Asset<ObjectTemplate>& original);
    SceneObject& CreateNewObjectInPool(const Asset<ObjectTemplate>& original);

    /// Does nothing for an object that is not a pool's, or is parked already.
    void PutSceneObjectToPool(SceneObject& object);

private:
    OrderedMap<Asset<ObjectTemplate>, std::deque<Ref<SceneObject>>> _pools;
    OrderedMap<Asset<ObjectTemplate>, Ref<Transform>> _poolParents;
};

} // namespace Client
