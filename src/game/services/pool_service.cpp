/*
 * Builds one pool for each template listed in the shared data, made of a queue of parked copies
 * and a parent object for them. Copies leave from the front of the queue and come back at its end.
 * The PoolObject mark that a copy gets when it is made leads it back to the right pool.
 */
#include "game/services/pool_service.hpp"

#include "engine/scene/scenes.hpp"

#include <algorithm>

namespace Client {
namespace {

constexpr Vec3 kOutOfSight{100.0f, 100.0f, 100.0f};

} // namespace

PoolService::PoolService(const SharedData& data) {
    for (const auto& [original, count] : data.Templates().PoolTemplateData) {
        _poolParents.Add(original, &Scenes::CreateObject("Pool - [" + original->Root().Name + "]"));
        _pools.Add(original, {});
        for (int made = 0; made < count; ++made) {
            CreateNewObjectInPool(original).SetActive(false);
        }
    }
}

bool PoolService::IsTemplateHaveFreeObjectsInPool(const Asset<ObjectTemplate>& original) const {
    return IsTemplateHavePool(original) && !_pools[original].empty();
}

bool PoolService::IsSceneObjectHavePool(const SceneObject* object) const {
    const PoolObject* mark = object ? object->FindComponent<PoolObject>() : nullptr;
    return mark && IsTemplateHavePool(mark->TemplateRef);
}

SceneObject* PoolService::GetSceneObjectFromPool(const Asset<ObjectTemplate>& original) {
    if (!IsTemplateHavePool(original)) {
        return nullptr;
    }
    // CreateNewObjectInPool queues the copy it makes, so the front() below has something to read.
    // With a count of 2, a third take before any return makes a third copy.
    if (!IsTemplateHaveFreeObjectsInPool(original)) {
        CreateNewObjectInPool(original);
    }
    auto& parked = _pools[original];
    SceneObject& copy = *parked.front();
    parked.pop_front();
    copy.SetParent(nullptr);
    copy.SetActive(true);
    return &copy;
}

SceneObject& PoolService::CreateNewObjectInPool(const Asset<ObjectTemplate>& original) {
    SceneObject& copy = Scenes::Instantiate(*original, kOutOfSight, kNoRotation, &*_poolParents[original]);
    copy.AddComponent<PoolObject>().TemplateRef = original;
    _pools[original].emplace_back(&copy);
    return copy;
}

void PoolService::PutSceneObjectToPool(SceneObject& object) {
    if (!IsSceneObjectHavePool(&object)) {
        return;
    }
    const Asset<ObjectTemplate>& original = object.GetComponent<PoolObject>().TemplateRef;
    auto& parked = _pools[original];
    // An object parked twice would stand in the queue twice, and two later takers would share it.
    // Nothing here switches the object off, so the caller has to.
    if (std::ranges::find(parked, &object, &Ref<SceneObject>::Get) == parked.end()) {
        object.SetParent(&*_poolParents[original]);
        parked.emplace_back(&object);
    }
}

} // namespace Client
