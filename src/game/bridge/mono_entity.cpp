/*
 * Ties scene objects to entities: a bridge passes its entity to the providers beside it, and a
 * container gives each listed child a new one. The list must be filled before children are
 * provided.
 */
#include "game/bridge/mono_entity.hpp"

namespace Client {

void MonoEntity::Provide(Engine::Entity entity) {
    Entity = entity;
    _monoProviders.clear();
    for (const auto& component : Owner().Components()) {
        if (auto* provider = dynamic_cast<MonoProviderBase*>(component.get())) {
            _monoProviders.emplace_back(provider);
            // The bridge is itself among the components, so without this check it would call
            // itself without end.
            if (!dynamic_cast<MonoEntity*>(provider)) {
                provider->Provide(entity);
            }
        }
    }
}

Entity EntityOf(const SceneObject& object) {
    const MonoEntity* bridge = object.FindComponent<MonoEntity>();
    return bridge ? bridge->Entity : Entity{};
}

void MonoEntitiesContainer::GetAllChildren() {
    MonoEntities.clear();
    for (MonoEntity* found : Owner().FindAllInChildren<MonoEntity>(Search::IncludeInactive)) {
        // Keeps the container's own object off the list, so disposing of the children does not
        // destroy it.
        if (&found->Owner() != &Owner()) {
            MonoEntities.emplace_back(found);
        }
    }
}

void MonoEntitiesContainer::ProvideMonoEntityChildren(EntityWorld& world) const {
    for (const Ref<MonoEntity>& child : MonoEntities) {
        child->Provide(world.NewEntity());
    }
}

void MonoEntitiesContainer::DisposeMonoEntityChildren() const {
    for (const Ref<MonoEntity>& child : MonoEntities) {
        if (child && child->Entity.IsAlive()) {
            child->Owner().Destroy();
            child->Entity.Destroy();
        }
    }
}

} // namespace Client
