/*
 * Each call first finds the living entity's world, then hands that world the bare index. On a dead
 * handle the removals do nothing, the names come back empty, and MoveTo throws through Required.
 */
#include "engine/ecs/entity.hpp"

#include <stdexcept>

namespace Engine {

EntityWorld& Entity::Required() const {
    EntityWorld* world = Living();
    if (!world) {
        throw std::logic_error("Used an entity that is not alive.");
    }
    return *world;
}

void Entity::Remove(ComponentKind kind) const {
    if (EntityWorld* world = Living(); world && world->Has(_id.Index, kind)) {
        world->Detach(_id.Index, kind);
    }
}

void Entity::Destroy() const {
    if (EntityWorld* world = Living()) {
        world->Destroy(_id.Index);
    }
}

void Entity::MoveTo(Entity receiver) const {
    // Both handles are checked here, so a dead one throws before anything has moved.
    if (&Required() != &receiver.Required()) {
        throw std::logic_error("Components cannot move to another world.");
    }
    // A move ends by destroying its source, so moving onto itself must do nothing.
    if (receiver != *this) {
        Required().Move(_id.Index, receiver._id.Index);
    }
}

std::vector<std::string> Entity::ComponentNames() const {
    return IsAlive() ? Required().ComponentNames(_id.Index) : std::vector<std::string>{};
}

} // namespace Engine
