/*
 * Retires an object by settling its entity first and then parking or destroying the object itself.
 * Both ways go through PrepareEcsEntity, which returns early when the object has no living entity.
 */
#include "game/services/clean_service.hpp"

#include "game/bridge/mono_entity.hpp"
#include "game/components/motion.hpp"
#include "game/components/zombies.hpp"
#include "game/utility/animation_tools.hpp"
#include "game/utility/bodies.hpp"

namespace Client {

void CleanService::DespawnSceneObject(SceneObject& object) const {
    PrepareEcsEntity(object);
    if (_poolService.IsSceneObjectHavePool(&object)) {
        _poolService.PutSceneObjectToPool(object);
        object.SetActive(false);
    }
}

void CleanService::DestroySceneObject(SceneObject& object) const {
    PrepareEcsEntity(object);
    object.Destroy();
}

void CleanService::PrepareEcsEntity(SceneObject& object) const {
    const Entity entity = EntityOf(object);
    if (!entity.IsAlive()) {
        return;
    }
    // A parked object keeps its body and animator, so old motion would otherwise show when it is
    // used again.
    if (const auto* body = entity.Find<RigidbodyProvider>(); body && body->Value) {
        Utility::ResetRigibodyVelocity(*body->Value);
    }
    if (const auto* animator = entity.Find<AnimatorProvider>(); animator && animator->Value) {
        Utility::Animation::ResetAnimator(*animator->Value);
    }
    if (auto* container = object.FindComponent<MonoEntitiesContainer>()) {
        if (IsDefaultParent(&object)) {
            // Must come before the disposal, which covers only the children that are listed.
            container->GetAllChildren();
        }
        container->DisposeMonoEntityChildren();
    }
    // Last, because the body and animator above are found through the entity.
    entity.Destroy();
}

} // namespace Client
