#pragma once

#include "game/bridge/mono_provider.hpp"

#include <vector>

namespace Client {

/// Gives its scene object one entity. Whoever puts the object into play makes that entity and provides it.
class MonoEntity final : public MonoProviderBase {
public:
    Engine::Entity Entity; ///< The one provided last. It may have died since.

    /// Hands the entity to every provider on the same object.
    void Provide(Engine::Entity entity) override;

    /// Among the providers that the last `Provide` found.
    template <class T>
    MonoProvider<T>* Get() const {
        for (const Ref<MonoProviderBase>& provider : _monoProviders) {
            if (auto* found = dynamic_cast<MonoProvider<T>*>(provider.Get())) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<Ref<MonoProviderBase>> _monoProviders;
};

/// A dead handle for an object without a `MonoEntity`.
Entity EntityOf(const SceneObject& object);

/// Lists the objects below its own that are entities too.
class MonoEntitiesContainer final : public Component {
public:
    std::vector<Ref<MonoEntity>> MonoEntities;

    /// Lists every `MonoEntity` below the object as it is now, inactive ones included.
    void GetAllChildren();
    void ProvideMonoEntityChildren(EntityWorld& world) const;

    /// Destroys the objects and the entities of the children that are alive.
    void DisposeMonoEntityChildren() const;

    FIELDS(MonoEntities)
};

} // namespace Client
