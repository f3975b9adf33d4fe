#pragma once

#include "engine/ecs/filter.hpp"
#include "game/dormant/components/views.hpp"

namespace Client {

/// Points every arrow that is shown at its goal, level with the ground. A request goes for all arrows.
class NavigationArrowSystem final : public System {
public:
    void Run() override;

private:
    Filter<NavigationArrowProvider> _filter{this};
    Filter<EnableNavigationArrowRequest> _enableRequestFilter{this};
    Filter<DisableNavigationArrowRequest> _disableRequestFilter{this};
};

class CartoonRotationSpringSystem final : public System {
public:
    void Run() override;

private:
    Filter<CartoonSpringProvider> _filter{this};
};

class CartoonScaleSpringSystem final : public System {
public:
    void Run() override;

    /// `a` at -1, `b` at 0 and `c` at 1, and straight on beyond.
    static Vec3 Lerp3(const Vec3& a, const Vec3& b, const Vec3& c, float t) {
        return t < 0.0f ? glm::mix(a, b, t + 1.0f) : glm::mix(b, c, t);
    }

private:
    Filter<CartoonSpringProvider> _filter{this};
};

} // namespace Client
