#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/math.hpp"
#include "engine/core/roster.hpp"

namespace Engine {

class Animator;

/// Runs the live animators. Their states advance every frame, but posing is most of the cost, so those on scaled time
/// are posed only when they are about to be seen.
class Animators : public Facility<Animators> {
public:
    /// Call before drawing a frame.
    static void PoseWithin(const Vec3& eye, float range);

    /// For the frame loop.
    void Advance();

private:
    friend class Animator;

    Roster<Animator> _live;
};

void RegisterAnimationComponents();

} // namespace Engine
