#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/contacts.hpp"
#include "game/bridge/mono_provider.hpp"

#include <string>

/// Contact reports as components. An event lives from the physics step that reported it to the end of the next step's
/// system list, and an entity keeps only the last report of each kind.
namespace Client {

struct CollisionReport {
    Entity Sender;
    Engine::Collision Collision;
    std::string CollisionName; ///< Of the sender's object, not the other.
};

struct TriggerReport {
    Ref<SceneObject> Sender;
    Ref<Engine::Collider> Collider; ///< The other one.
};

struct CollisionEnterEvent : CollisionReport {};

/// On an entity of its own, so that none is lost.
struct CollisionStayEvent : CollisionReport {};
struct TriggerEnterEvent : TriggerReport {};
struct TriggerExitEvent : TriggerReport {};

/// Never removed.
struct TriggerStayEvent : TriggerReport {};

class MonoPhysicsProviderBase : public MonoProviderBase, public ContactListener {
public:
    void Provide(Entity entity) override { _entity = entity; }

protected:
    template <class Event>
    void Write(Event event) const {
        if (_entity.IsAlive()) {
            _entity.Set(std::move(event));
        }
    }

    Entity _entity;
};

class CollisionEnterMonoProvider final : public MonoPhysicsProviderBase {
    void OnCollisionEnter(const Collision& collision) override {
        Write(CollisionEnterEvent{{_entity, collision, Owner().Name}});
    }
};

class CollisionStayMonoProvider final : public MonoPhysicsProviderBase {
    void OnCollisionStay(const Collision& collision) override {
        if (EntityWorld* world = _entity.World()) {
            world->NewEntity().Set(CollisionStayEvent{{_entity, collision, Owner().Name}});
        }
    }
};

class TriggerEnterMonoProvider final : public MonoPhysicsProviderBase {
    void OnTriggerEnter(Collider& other) override { Write(TriggerEnterEvent{{&Owner(), &other}}); }
};

class TriggerExitMonoProvider final : public MonoPhysicsProviderBase {
    void OnTriggerExit(Collider& other) override { Write(TriggerExitEvent{{&Owner(), &other}}); }
};

class TriggerStayMonoProvider final : public MonoPhysicsProviderBase {
    void OnTriggerStay(Collider& other) override { Write(TriggerStayEvent{{&Owner(), &other}}); }
};

} // namespace Client
