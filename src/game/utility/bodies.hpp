/*
 * Brings a rigid body to rest by overwriting both its linear and angular velocity.
 */
#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/utility/namespaces.hpp"

namespace Client::Utility {

inline void ResetRigibodyVelocity(Rigidbody& rigidbody) {
    rigidbody.SetVelocity({});
    rigidbody.SetAngularVelocity({});
}

} // namespace Client::Utility
