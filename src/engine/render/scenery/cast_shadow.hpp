#pragma once

#include "engine/render/mesh.hpp"

#include <map>
#include <vector>

namespace Engine {

/// The shadows that one mesh throws on level ground. Each connected piece of it counts as convex.
class CastShadow {
public:
    explicit CastShadow(const Mesh& caster);

    /// Flat white faces at height 0 that do not overlap, so they darken evenly. `slant` is how far the shadow of a
    /// point at height 1 falls from its foot, in the mesh's own X and Z. Nearly equal slants share one result.
    const Mesh& For(const Vec2& slant);

private:
    Mesh Project(const Vec2& slant) const;

    std::vector<std::vector<Vec3>> _pieces;
    std::map<std::pair<int, int>, Mesh> _known;
};

} // namespace Engine
