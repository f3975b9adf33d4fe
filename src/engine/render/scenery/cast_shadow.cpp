/*
 * Turns a mesh into flat shadow meshes, one for each rounded slant. The constructor splits the
 * caster into connected pieces once. Each new slant then throws every piece onto the ground as a
 * convex outline, and cuts from each outline what the larger ones already cover. Results are kept,
 * so a slant that was met before costs only a lookup.
 */
#include "engine/render/scenery/cast_shadow.hpp"

#include "engine/render/polygon.hpp"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

/// Whatever stays below this height is part of the ground.
constexpr float kLowestCaster = 0.3f;

/// Empty for a piece that covers its own shadow, like a gentle hill, whose rim the shadow would show through.
Polygon ShadowOutline(const std::vector<Vec3>& piece, const Vec2& slant) {
    constexpr float kLeastReach = 1.02f;
    std::vector<Vec2> thrown;
    std::vector<Vec2> foot;
    for (const Vec3& point : piece) {
        thrown.push_back(Vec2{point.x, point.z} + slant * std::max(point.y, 0.0f));
        if (point.y < kLowestCaster) {
            foot.push_back(thrown.back());
        }
    }
    const Polygon outline = ConvexHull(std::move(thrown));
    // A box with a 1 by 1 base and height 2 under a slant of 0.5 throws an outline of area 2 from
    // a foot of area 1, so it is kept. With no slant both areas are 1, and the piece is dropped.
    return Area(outline) > Area(ConvexHull(std::move(foot))) * kLeastReach ? outline : Polygon{};
}

} // namespace

CastShadow::CastShadow(const Mesh& caster) {
    constexpr size_t kCornersOfADecal = 4;

    const Mesh joined = caster.Hull();
    std::vector<int> leaders(joined.Vertices().size());
    std::iota(leaders.begin(), leaders.end(), 0);
    // Follows the links to the vertex that leads its group, and shortens the path on the way by
    // linking each vertex it visits to the one after next.
    const auto leaderOf = [&leaders](int vertex) {
        while (leaders[vertex] != vertex) {
            vertex = leaders[vertex] = leaders[leaders[vertex]];
        }
        return vertex;
    };
    const std::vector<int>& triangles = joined.Triangles();
    for (size_t corner = 0; corner < triangles.size(); ++corner) {
        // Corner 7 belongs to the triangle that starts at corner 6. Hanging each corner's group
        // below that of the first joins all triangles that share a vertex.
        const int first = leaderOf(triangles[corner - corner % 3]);
        leaders[leaderOf(triangles[corner])] = first;
    }

    _pieces.resize(leaders.size());
    for (int vertex = 0; vertex < std::ssize(leaders); ++vertex) {
        _pieces[leaderOf(vertex)].push_back(joined.Vertices()[vertex].Position);
    }
    // Besides small pieces, this removes the empty slots of vertices that lead no group.
    std::erase_if(_pieces, [](const std::vector<Vec3>& piece) { return piece.size() <= kCornersOfADecal; });
}

const Mesh& CastShadow::For(const Vec2& slant) {
    constexpr float kSlantStep = 0.25f;
    const glm::ivec2 steps{glm::round(slant / kSlantStep)};
    const auto [entry, isNew] = _known.try_emplace({steps.x, steps.y});
    if (isNew) {
        // Built from the rounded slant, not the given one, so the result does not depend on who
        // asked first: 0.3 is 1.2 steps, rounds to 1 and is drawn as 0.25.
        entry->second = Project(Vec2{steps} * kSlantStep);
    }
    // Entries of a std::map stay in place, so this reference survives later calls for other
    // slants.
    return entry->second;
}

Mesh CastShadow::Project(const Vec2& slant) const {
    constexpr float kSmallestSeen = 0.04f;

    std::vector<Polygon> outlines;
    for (const std::vector<Vec3>& piece : _pieces) {
        outlines.push_back(ShadowOutline(piece, slant));
    }
    // With the largest first, most of the details vanish whole in place of cutting it up.
    std::ranges::stable_sort(outlines, std::greater{}, Area);

    Mesh shadow;
    // The areas only fall from here, so the first outline that is too small ends the loop.
    for (auto outline = outlines.begin(); outline != outlines.end() && Area(*outline) > kSmallestSeen; ++outline) {
        std::vector<Polygon> parts{*outline};
        for (auto larger = outlines.begin(); larger != outline && !parts.empty(); ++larger) {
            std::vector<Polygon> rest;
            for (const Polygon& part : parts) {
                std::ranges::move(Subtract(part, *larger), std::back_inserter(rest));
            }
            std::erase_if(rest, [](const Polygon& part) { return Area(part) < kSmallestSeen; });
            parts = std::move(rest);
        }
        for (const Polygon& part : parts) {
            std::vector<MeshVertex> corners;
            for (const Vec2& corner : part) {
                corners.push_back({.Position = {corner.x, 0.0f, corner.y}});
            }
            shadow.AddFace(corners);
        }
    }
    return shadow;
}

} // namespace Engine
