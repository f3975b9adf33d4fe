#pragma once

#include "engine/ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <stdexcept>

namespace Client {

/// A scene component that has something to give to its object's entity.
class MonoProviderBase : public Component {
public:
    virtual void Provide(Entity entity) = 0;
};

/// Copies a record from the content onto the entity. Content writes the record's fields directly.
template <class T>
class MonoProvider : public MonoProviderBase {
public:
    T Value;

    void Provide(Entity entity) override { entity.Set(Value); }

    template <class Lister>
    void ListFields([[maybe_unused]] Lister& lister) {
        if constexpr (!std::is_empty_v<T>) {
            Value.ListFields(lister);
        }
    }
};

/// The entity's own scene object.
struct SceneObjectProvider {
    Ref<SceneObject> Value;

    FIELDS(Value)
};

class SceneObjectMonoProvider final : public MonoProvider<SceneObjectProvider> {
public:
    void Provide(Entity entity) override { entity.Set(SceneObjectProvider{&Owner()}); }
};

/// Throws for an entity that has none, and leaves it as it was.
inline SceneObject& ObjectOf(Entity entity) {
    const SceneObjectProvider* provider = entity.Find<SceneObjectProvider>();
    if (!provider) {
        throw std::logic_error("The entity has no scene object.");
    }
    return *provider->Value;
}

inline Vec3 PositionOf(Entity entity) {
    return ObjectOf(entity).Position();
}

inline float DistanceBetween(Entity a, Entity b) {
    return glm::distance(PositionOf(a), PositionOf(b));
}

} // namespace Client
