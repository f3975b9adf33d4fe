/*
 * Turns one model part into convex faces around its own origin. BuildShape gets the rings of the
 * part's shape joined into faces, tapers and shifts them, roughens them if asked, and turns them
 * onto the part's axis. The order matters: taper and jitter rely on Y being the shape's own axis,
 * while the fade and the resting height are measured on the turned result.
 */
#include "engine/render/shapes.hpp"

#include "engine/core/random.hpp"
#include "engine/render/polygon.hpp"

#include <algorithm>
#include <cmath>

// Every shape is built upright, as rings around the Y axis that are joined by faces, and then laid along its axis.
namespace Engine {
namespace {

using Faces = std::vector<ShapeFace>;

struct Ring {
    Polygon Outline; ///< X and Z, clockwise seen from above. All rings of a shape have as many corners.
    float Height = 0.0f;
    float Fade = 0.0f;

    // The index wraps, so that asking for the corner after the last one closes the ring.
    ShapeCorner Corner(size_t index) const {
        const Vec2& point = Outline[index % Outline.size()];
        return {{point.x, Height, point.y}, Fade};
    }
};

/// Corners that coincide, as at the tip of a cone, count once.
void AddFace(Faces& faces, ShapeFace face) {
    const auto coincide = [](const ShapeCorner& a, const ShapeCorner& b) {
        return glm::distance(a.Position, b.Position) < kShortestDirection;
    };
    face.erase(std::unique(face.begin(), face.end(), coincide), face.end());
    // std::unique compares neighbours only, so the last corner still has to be checked against the
    // first.
    if (face.size() > 1 && coincide(face.front(), face.back())) {
        face.pop_back();
    }
    // Faces that have shrunk to a line or a point are dropped. A box without a bevel has eight
    // sides, four of which end up with two corners and vanish here.
    if (face.size() >= 3) {
        faces.push_back(std::move(face));
    }
}

// The pieces hold indices into the outline. Its clockwise order suits a face seen from above, so
// one that is seen from below has to be reversed.
void AddCap(Faces& faces, const Ring& ring, bool facesUp) {
    for (const std::vector<size_t>& piece : ConvexPieces(ring.Outline)) {
        ShapeFace face;
        std::ranges::transform(piece, std::back_inserter(face), [&ring](size_t index) { return ring.Corner(index); });
        if (!facesUp) {
            std::ranges::reverse(face);
        }
        AddFace(faces, std::move(face));
    }
}

// Joins each ring to the next and leaves the ends open. The sides face outwards when the rings run
// up the outside; where they run down, as within a torus, the sides face the axis.
Faces Skin(const std::vector<Ring>& rings) {
    Faces faces;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (size_t side = 0; side < lower.Outline.size(); ++side) {
            AddFace(faces, {lower.Corner(side), lower.Corner(side + 1), upper.Corner(side + 1), upper.Corner(side)});
        }
    }
    return faces;
}

// The first ring must be the lowest and the last the highest, because they get the cap that faces
// down and the one that faces up.
Faces Solid(const std::vector<Ring>& rings) {
    Faces faces = Skin(rings);
    AddCap(faces, rings.front(), false);
    AddCap(faces, rings.back(), true);
    return faces;
}

/// A flat side, not a corner, faces forward.
Polygon Ellipse(const Vec2& radii, int sides, const Vec2& center = {}) {
    Polygon outline;
    for (int side = 0; side < sides; ++side) {
        // The half step does this: 4 sides have corners at 45, 135, 225 and 315 degrees. The radii
        // reach the corners, so the flat sides of that square lie at only 0.71 of them.
        const float angle = glm::two_pi<float>() * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        outline.push_back(center + radii * Vec2{std::sin(angle), std::cos(angle)});
    }
    return outline;
}

/// Eight corners, which coincide in pairs when nothing is cut off.
Polygon Rectangle(const Vec2& half, float cut = 0.0f) {
    // A half size of (2, 1) with a cut of 0.25 has its first corner at (1.75, 1) and its second at
    // (2, 0.75).
    const Vec2 inner = half - cut;
    return {{inner.x, half.y},   {half.x, inner.y},   {half.x, -inner.y}, {inner.x, -half.y},
            {-inner.x, -half.y}, {-half.x, -inner.y}, {-half.x, inner.y}, {-inner.x, half.y}};
}

/// `rim` is the outline of the two ends, which only counts with a bevel.
Faces Extrusion(const Polygon& outline, const Polygon& rim, float top, float bevel) {
    if (bevel <= 0.0f) {
        return Solid({{outline, -top}, {outline, top}});
    }
    // The ends are narrow and the middle is full: a top of 1 and a bevel of 0.2 put the rings at
    // -1, -0.8, 0.8 and 1.
    return Solid({{rim, -top}, {outline, bevel - top}, {outline, top - bevel}, {rim, top}});
}

/// A profile is `[radius, height]` from the bottom up. One that ends where it began makes a ring with a hole.
Faces Revolution(const std::vector<Vec2>& profile, const Vec3& scale, int sides) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (const Vec2& point : profile) {
        rings.push_back({Ellipse(point.x * Vec2{scale.x, scale.z}, sides), point.y * scale.y});
    }
    // The comparison is exact, so a closed profile has to repeat its first point to the digit, or
    // it gets caps.
    return profile.front() == profile.back() ? Skin(rings) : Solid(rings);
}

/// A profile along the unit circle, from a latitude in degrees up to the pole.
std::vector<Vec2> Arc(float from, int steps) {
    std::vector<Vec2> profile;
    for (int step = 0; step < steps; ++step) {
        // The division leaves out the pole, which is added exactly after the loop. From -90 in 4
        // steps, the angles are -90, -45, 0 and 45.
        const float angle = glm::radians(glm::mix(from, 90.0f, static_cast<float>(step) / static_cast<float>(steps)));
        // The cosine at -90 degrees can come out just below 0, and a negative radius would turn
        // the ring around.
        profile.emplace_back(std::max(std::cos(angle), 0.0f), std::sin(angle));
    }
    profile.emplace_back(0.0f, 1.0f);
    return profile;
}

// The arc has heights from 0 to 1. Stretching them to -1 to 1 makes the dome fill its box, centred
// like the other shapes.
Faces Dome(const Vec3& half, int sides) {
    std::vector<Vec2> profile = Arc(0.0f, std::max(2, sides / 4));
    for (Vec2& point : profile) {
        point.y = point.y * 2.0f - 1.0f;
    }
    return Revolution(profile, half, sides);
}

// The tube has six sides and is measured in half.y, both inwards and up. A half size of (2, 0.5,
// 2) gives an outer radius of 2 and a hole of radius 1. The first ring is repeated at the end to
// close the tube.
Faces Torus(const Vec3& half, int sides) {
    const Vec2 outer{half.x, half.z};
    const auto ring = [&](float inwards, float up) {
        return Ring{Ellipse(outer - inwards * half.y, sides), up * half.y};
    };
    return Skin({ring(0, 0), ring(0.5f, 1), ring(1.5f, 1), ring(2, 0), ring(1.5f, -1), ring(0.5f, -1), ring(0, 0)});
}

/// Flat, and fading from the inner outline to the outer.
Faces SoftPatch(const Polygon& outer, const Polygon& inner) {
    // With the outer ring first, the flat skin faces up. Both outlines need the same number of
    // corners, as Skin pairs them by index.
    Faces faces = Skin({{outer, 0.0f, 1.0f}, {inner}});
    AddCap(faces, {inner}, true);
    return faces;
}

Faces Flat(const Polygon& outline) {
    Faces faces;
    AddCap(faces, {outline}, true);
    return faces;
}

// Takes the upright +Y to the +X or +Z of the part. Both cases are true rotations, not mirrorings,
// so clockwise faces stay clockwise.
Vec3 LaidAlong(PartAxis axis, const Vec3& upright) {
    switch (axis) {
    case PartAxis::X: return {upright.y, -upright.z, -upright.x};
    case PartAxis::Z: return {upright.x, -upright.z, upright.y};
    case PartAxis::Y: break;
    }
    return upright;
}

/// What content writes across an axis, `[z, y]`, `[x, z]` or `[x, y]`, as X and Z of the upright shape.
Vec2 Upright(PartAxis axis, const Vec2& across) {
    // The signs undo those of LaidAlong: across X, [2, 3] becomes (-2, -3), which LaidAlong takes
    // back to a Z of 2 and a Y of 3.
    return across * Vec2{axis == PartAxis::X ? -1.0f : 1.0f, axis == PartAxis::Y ? 1.0f : -1.0f};
}

// Puts the extent along the part's axis into Y. Extents have no sign, so unlike in Upright only
// their order changes.
Vec3 UprightSize(const ModelPart& part) {
    const Vec3& size = part.Size;
    switch (part.Axis) {
    case PartAxis::X: return {size.z, size.x, size.y};
    case PartAxis::Z: return {size.x, size.z, size.y};
    case PartAxis::Y: break;
    }
    return size;
}

Polygon OutlineOf(const ModelPart& part) {
    Polygon outline;
    for (const Vec2& point : part.Points) {
        outline.push_back(Upright(part.Axis, point));
    }
    // Upright mirrors the points of a part along Z, which reverses their order, so the direction
    // is settled after that.
    return Clockwise(std::move(outline));
}

Faces UprightShape(const ModelPart& part) {
    constexpr float kShadowCore = 0.55f;
    const Vec3 half = UprightSize(part) * 0.5f;
    const Vec2 base{half.x, half.z};
    // No cut may pass the middle of the shape: a size of (2, 0.4, 2) limits a Bevel of 0.5 to 0.2.
    const float bevel = std::min({part.Bevel, half.x, half.y, half.z});
    const int sides = part.Sides;

    switch (part.Shape) {
    case PartShape::Box: return Extrusion(Rectangle(base, bevel), Rectangle(base - bevel), half.y, bevel);
    case PartShape::Cylinder: return Extrusion(Ellipse(base, sides), Ellipse(base - bevel, sides), half.y, bevel);
    case PartShape::Prism: {
        // The outline comes from Points in their own units, so of the Size only the extent along
        // the axis counts here, and it alone limits the bevel.
        const float edge = std::min(part.Bevel, half.y);
        return Extrusion(OutlineOf(part), Inset(OutlineOf(part), edge), half.y, edge);
    }
    case PartShape::Wedge: {
        Polygon ridge = Rectangle(base);
        // Pushes the whole upper ring onto the edge at -Z, which leaves an upright back and a
        // slope that faces +Z.
        std::ranges::for_each(ridge, [&base](Vec2& corner) { corner.y = -base.y; });
        return Solid({{Rectangle(base), -half.y}, {ridge, half.y}});
    }
    case PartShape::Cone: return Revolution({{1.0f, -1.0f}, {0.0f, 1.0f}}, half, sides);
    // Half the sides and one more: 8 sides give 5 steps of 36 degrees from pole to pole.
    case PartShape::Sphere: return Revolution(Arc(-90.0f, std::max(2, (sides + 2) / 2)), half, sides);
    case PartShape::Dome: return Dome(half, sides);
    case PartShape::Rock: return Revolution({{0.85f, -1.0f}, {1.0f, -0.2f}, {0.68f, 0.65f}, {0.0f, 1.0f}}, half, sides);
    case PartShape::Torus: return Torus(half, sides);
    // The built-in profiles run from -1 to 1 and are scaled by half the size. Points are scaled by
    // the full size, so a radius of 0.5 reaches the edge of the box.
    case PartShape::Lathe: return Revolution(part.Points, half * 2.0f, sides);
    case PartShape::Quad: return Flat(part.Points.empty() ? Rectangle(base) : OutlineOf(part));
    case PartShape::Disc:
        // The inner outline has no radii. All its corners lie at the shifted centre, from where
        // the colour fades to the rim.
        return part.Fade ? SoftPatch(Ellipse(base, sides), Ellipse({}, sides, Upright(part.Axis, part.Shift)))
                         : Flat(Ellipse(base, sides));
    case PartShape::Shadow: {
        // With a bevel the shadow is a rectangle with cut corners that fades across the bevel;
        // without one it is an ellipse.
        const float edge = std::min({part.Bevel, base.x, base.y});
        return edge > 0.0f ? SoftPatch(Rectangle(base, edge * 0.6f), Rectangle(base - edge))
                           : SoftPatch(Ellipse(base, sides), Ellipse(base * kShadowCore, sides));
    }
    case PartShape::None: break;
    }
    return {};
}

template <class Visitor>
void ForEachCorner(Faces& faces, Visitor visit) {
    for (ShapeFace& face : faces) {
        std::ranges::for_each(face, visit);
    }
}

Bounds BoundsOf(Faces& faces) {
    // Starts inside out, so that the first corner sets both ends.
    Bounds box{Vec3{INFINITY}, Vec3{-INFINITY}};
    ForEachCorner(faces, [&box](const ShapeCorner& corner) {
        box = {glm::min(box.Min, corner.Position), glm::max(box.Max, corner.Position)};
    });
    return box;
}

/// From 0 at the low end of the box to 1 at the high end.
float ShareAlong(int axis, const Bounds& box, const Vec3& point) {
    return Clamp01((point[axis] - box.Min[axis]) / (box.Max[axis] - box.Min[axis]));
}

// The low end stays in place and the high end gets the full Taper and Shift. Along Y, with a Taper
// of 0.5 and a Shift of 0.2, a corner at X 2 halfway up moves to 2 * 0.75 + 0.1 = 1.6.
void TaperAndShift(Faces& faces, const ModelPart& part) {
    const Bounds box = BoundsOf(faces);
    const Vec2 shift = Upright(part.Axis, part.Shift);
    ForEachCorner(faces, [&](ShapeCorner& corner) {
        Vec3& at = corner.Position;
        const float share = ShareAlong(1, box, at);
        const Vec2 across = Vec2{at.x, at.z} * glm::mix(Vec2{1.0f}, part.Taper, share) + shift * share;
        at = {across.x, at.y, across.y};
    });
}

/// Corners at one place move alike, so no cracks open. The underside stays flat.
Faces Roughened(Faces faces, float jitter, uint64_t seed) {
    constexpr float kPlacesPerUnit = 500.0f;
    constexpr uint64_t kMixer = 1000003;
    const Bounds box = BoundsOf(faces);
    ForEachCorner(faces, [&](ShapeCorner& corner) {
        // Rounding to a grid gives corners that differ by a tiny error the same seed. The step
        // through signed integers is needed because converting a negative float straight to
        // unsigned is undefined.
        const glm::u64vec3 place{glm::i64vec3{glm::round(corner.Position * kPlacesPerUnit)}};
        RandomStream dice{((seed * kMixer + place.x) * kMixer + place.y) * kMixer + place.z};
        Vec3 push = dice.OnUnitSphere() * (box.Max - box.Min) * jitter;
        push.y = corner.Position.y > box.Min.y ? push.y : 0.0f;
        corner.Position += push;
    });

    Faces triangles;
    // Pushed corners need not share a plane any more, so each face becomes a fan: a quad gives
    // 0-1-2 and 0-2-3.
    for (const ShapeFace& face : faces) {
        for (size_t corner = 2; corner < face.size(); ++corner) {
            triangles.push_back({face[0], face[corner - 1], face[corner]});
        }
    }
    return triangles;
}

} // namespace

std::vector<ShapeFace> BuildShape(const ModelPart& part, uint64_t seed) {
    constexpr float kRockJitter = 0.1f;
    Faces faces = UprightShape(part);
    TaperAndShift(faces, part);
    // The default applies only where Jitter is not set, so an explicit 0 keeps a rock smooth.
    if (const float jitter = part.Jitter.value_or(part.Shape == PartShape::Rock ? kRockJitter : 0.0f); jitter > 0.0f) {
        faces = Roughened(std::move(faces), jitter, seed);
    }
    ForEachCorner(faces, [&part](ShapeCorner& corner) { corner.Position = LaidAlong(part.Axis, corner.Position); });

    const Bounds box = BoundsOf(faces);
    const bool fadesOutwards = part.Shape == PartShape::Disc || part.Shape == PartShape::Shadow;
    const bool liesFlat = part.Shape == PartShape::Quad && part.Axis == PartAxis::Y;
    // A quad that lies flat has no height to fade along, so it fades along Z.
    const int fadeAxis = static_cast<int>(part.FadeAxis.value_or(liesFlat ? PartAxis::Z : PartAxis::Y));
    ForEachCorner(faces, [&](ShapeCorner& corner) {
        // The fade is read before the next line moves the corner, because the box holds the
        // positions from before the move.
        corner.Fade = fadesOutwards ? corner.Fade : 1.0f - ShareAlong(fadeAxis, box, corner.Position);
        corner.Position.y -= part.On ? box.Min.y : 0.0f;
    });
    return faces;
}

} // namespace Engine
