/*
 * Maps linear progress to eased progress with one polynomial per curve.
 */
#include "engine/async/ease.hpp"

namespace Engine {

float Eased(Ease ease, float share) {
    constexpr float kOvershoot = 1.70158f; // A tenth beyond the goal.
    const float rest = 1.0f - share;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return share * share;
    case Ease::OutQuad: return 1.0f - rest * rest;
    // Both halves give 0.5 at the middle, so the curve has no jump.
    case Ease::InOutQuad: return share < 0.5f ? 2.0f * share * share : 1.0f - 2.0f * rest * rest;
    case Ease::InCubic: return share * share * share;
    case Ease::OutCubic: return 1.0f - rest * rest * rest;
    case Ease::OutQuint: return 1.0f - rest * rest * rest * rest * rest;
    // At share 0 the bracket is 2.70158 - 1.70158 = 1, so the result starts at 0.
    case Ease::OutBack: return 1.0f - rest * rest * ((kOvershoot + 1.0f) * rest - kOvershoot);
    }
    return share;
}

} // namespace Engine
