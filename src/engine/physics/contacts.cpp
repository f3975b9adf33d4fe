/*
 * Describes a collision as text, with the speed to one decimal and an empty name when the other
 * collider is gone.
 */
#include "engine/physics/contacts.hpp"

#include "engine/scene/scene_object.hpp"

#include <fmt/format.h>

namespace Engine {

std::string ToString(const Collision& collision) {
    return fmt::format("Collision with '{}' at {:.1f} units/s", collision.Other ? collision.Other->Owner().Name : "",
                       glm::length(collision.RelativeVelocity));
}

} // namespace Engine
