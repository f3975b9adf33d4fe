#pragma once

#include "engine/physics/rigidbody.hpp"

namespace Engine {

/// A ball joint between the body on its object and another, or the world when there is none. The two bodies do not
/// collide. The limits count from how they stood when they were connected.
class Joint final : public Component {
public:
    Vec3 Anchor;              ///< The pivot, in the object's space.
    Vec3 Axis = kUp;          ///< Along the limb.
    float SwingLimit = 60.0f; ///< Degrees away from the axis.
    float TwistLimit = 30.0f; ///< Degrees about it.

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Rigidbody> _connectedBody;

    FIELDS(Anchor, Axis, SwingLimit, TwistLimit, _connectedBody)
};

} // namespace Engine
