#pragma once

#include "engine/ecs/entity_world.hpp"

#include <string>
#include <vector>

namespace Engine {

/// A handle that knows when its entity, or the whole world, is gone. Questions and removals are safe on a dead
/// handle; adding to one throws. A reference to a component stays valid while others come and go.
class Entity {
public:
    Entity() = default;

    bool IsAlive() const { return Living() != nullptr; }

    /// Null once the world is gone. The entity itself need not be alive.
    EntityWorld* World() const { return EntityWorld::InSlot(_worldSlot); }

    template <class T>
    bool Has() const {
        const EntityWorld* world = Living();
        return world && world->Has(_id.Index, ComponentKindOf<T>());
    }

    template <class T>
    T* Find() const {
        return Has<T>() ? &World()->PoolOf<T>()[_id.Index] : nullptr;
    }

    /// The component, added with its defaults when it is missing.
    template <class T>
    T& Get() const {
        EntityWorld& world = Required();
        T& component = world.PoolOf<T>().Reach(_id.Index);
        if (const ComponentKind kind = ComponentKindOf<T>(); !world.Has(_id.Index, kind)) {
            world.Attach(_id.Index, kind);
        }
        return component;
    }

    /// Adds markers, or components with their defaults. Those already there are left alone.
    template <class... Ts>
    Entity Add() const {
        (Get<Ts>(), ...);
        return *this;
    }

    /// Adds or replaces.
    template <class T>
    Entity Set(T component) const {
        Get<T>() = std::move(component);
        return *this;
    }

    /// The entity ends with its last component.
    template <class... Ts>
    void Remove() const {
        (Remove(ComponentKindOf<Ts>()), ...);
    }

    void Destroy() const;

    /// Moves every component onto another entity of the same world, over those it has, and ends this one.
    void MoveTo(Entity receiver) const;

    /// The full type name of each component.
    std::vector<std::string> ComponentNames() const;

    bool operator==(const Entity&) const = default;

private:
    friend class EntityWorld;
    friend class FilterMembers;

    Entity(uint32_t worldSlot, EntityId id) : _worldSlot(worldSlot), _id(id) {}

    EntityWorld* Living() const {
        EntityWorld* world = World();
        return world && world->IsAlive(_id) ? world : nullptr;
    }
    EntityWorld& Required() const;
    void Remove(ComponentKind kind) const;

    uint32_t _worldSlot = 0;
    EntityId _id;
};

} // namespace Engine
