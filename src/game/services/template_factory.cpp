/*
 * Takes each copy from its pool or instantiates it, places it, and ties it to an entity where one
 * is wanted. The tie runs through the MonoEntity component on the copy. On the way out the pool
 * mark decides whether the clean service parks the object or destroys it.
 */
#include "game/services/template_factory.hpp"

#include "engine/scene/scenes.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/components/markers.hpp"

namespace Client {
namespace {

void Place(SceneObject& object, const Vec3& position, const Quat& rotation, Transform* parent) {
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetParent(parent);
}

// An object without a MonoEntity is left alone, so its entity never learns of it from here.
void ProvideIfEntityObject(const SceneObject& object, Entity entity) {
    if (auto* bridge = object.FindComponent<MonoEntity>()) {
        bridge->Provide(entity);
    }
}

} // namespace

// A pooled copy arrives already active and in whatever state it was parked, so the callers have to
// place it.
SceneObject& TemplateFactory::TakeCopy(const Asset<ObjectTemplate>& original) {
    SceneObject* pooled = _poolService.GetSceneObjectFromPool(original);
    return pooled ? *pooled : Scenes::Instantiate(*original);
}

Entity TemplateFactory::Spawn(const Asset<ObjectTemplate>& original, const Vec3& position, const Quat& rotation,
                              Transform* parent, bool isFromThisLevel) {
    SceneObject& copy = TakeCopy(original);
    copy.SetActive(false); // So that bodies and effects begin where the copy is put.
    Place(copy, position, rotation, parent);
    // A pooled copy may still have the scale its last use gave it, for instance from a tween.
    copy.SetLocalScale(original->Root().WorldScale());
    copy.SetActive(true);

    const Entity entity = _world.NewEntity();
    if (isFromThisLevel) {
        entity.Add<FromThisLevelMarker>();
    }
    ProvideIfEntityObject(copy, entity);
    if (const auto* container = copy.FindComponent<MonoEntitiesContainer>()) {
        container->ProvideMonoEntityChildren(_world);
    }
    return entity;
}

SceneObject& TemplateFactory::SpawnGo(const Asset<ObjectTemplate>& original, const Vec3& position, const Quat& rotation,
                                      Transform* parent) {
    SceneObject& copy = TakeCopy(original);
    // Unlike Spawn, which hands a null parent on as it is, this falls back to the default parent.
    Place(copy, position, rotation, parent ? parent : _defaultParent.Get());
    copy.SetLocalScale(original->Root().WorldScale());
    return copy;
}

void TemplateFactory::SpawnWithEntity(Entity entity, const Asset<ObjectTemplate>& original, const Vec3& position,
                                      const Quat& rotation, Transform* parent) {
    // The marker is added here without a choice, while Spawn lets its caller leave it out.
    entity.Add<FromThisLevelMarker>();
    SceneObject& copy = TakeCopy(original);
    Place(copy, position, rotation, parent ? parent : _defaultParent.Get());
    ProvideIfEntityObject(copy, entity);
}

void TemplateFactory::Despawn(Entity entity) {
    // With a live object only the object is passed on, and the entity is not destroyed here. An
    // entity without one, or whose object is already gone, is destroyed directly.
    if (const auto* object = entity.Find<SceneObjectProvider>(); object && object->Value) {
        Despawn(*object->Value);
    } else {
        entity.Destroy();
    }
}

void TemplateFactory::Despawn(SceneObject& object) {
    if (_poolService.IsSceneObjectHavePool(&object)) {
        _cleanService.DespawnSceneObject(object);
    } else {
        _cleanService.DestroySceneObject(object);
    }
}

// The clean service gets the same parent, so both must be set through here to stay in step.
void TemplateFactory::SetDefaultParent(Transform* parent) {
    _defaultParent = parent;
    _cleanService.SetDefaultParent(parent);
}

} // namespace Client
