/*
 * Keeps the joint registered while it is live. A new connected body registers it afresh, which
 * drops the old constraint and socket.
 */
#include "engine/physics/joint.hpp"

#include "engine/physics/simulation.hpp"

namespace Engine {

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    if (IsLive()) {
        OnDisable();
        OnEnable();
    }
}

void Joint::OnEnable() {
    Simulation::Get().Joints().Add(*this);
}

void Joint::OnDisable() {
    Simulation::Get().Joints().Remove(*this);
}

} // namespace Engine
