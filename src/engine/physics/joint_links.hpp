#pragma once

#include "engine/physics/body.hpp"

#include <optional>

class btConeTwistConstraint;

namespace Engine {

class Joint;

/// Keeps a constraint in Bullet's world for each live joint whose bodies are there.
class JointLinks {
public:
    explicit JointLinks(btDynamicsWorld& world);
    ~JointLinks();

    void Add(Joint& joint);
    void Remove(const Joint& joint);

    /// Must come before the body is rebuilt or ends.
    void Release(const Body& body);

    /// Makes the constraints that are missing. Every body must be built.
    void Connect();

private:
    struct Link {
        Joint* Source;
        bool IsToWorld;
        std::optional<Pose> Socket{}; ///< The pivot within the other body's object, from when they were first linked.
        const Body* Own = nullptr;
        const Body* Other = nullptr;
        std::unique_ptr<btConeTwistConstraint> Constraint{};
    };

    void Connect(Link& link);
    void Disconnect(Link& link);

    btDynamicsWorld& _world;
    std::vector<Link> _links;
};

} // namespace Engine
