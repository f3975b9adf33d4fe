#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/render/mesh.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Model;

inline constexpr Color kShadowColor{0.10f, 0.07f, 0.18f, 0.34f};

NAMED_ENUM(PartShape, None, Box, Wedge, Cylinder, Cone, Sphere, Dome, Rock, Torus, Lathe, Prism, Quad, Disc, Shadow);
NAMED_ENUM(PartAxis, X, Y, Z);

/// A colour, or the name of one in the model's palette.
struct Paint {
    std::string Name; ///< As written.
    std::optional<Color> Value;
};
void Parse(Words words, Paint& value);

using Palette = OrderedMap<std::string, Color>;

/// One line of a model: a primitive, another model, a group of parts, or several of these. `docs/content.md`
/// explains the fields.
struct ModelPart {
    PartShape Shape = PartShape::None;
    Vec3 Size{1.0f};
    PartAxis Axis = PartAxis::Y;
    int Sides = 8;
    float Bevel = 0.0f;
    Vec2 Taper{1.0f};
    Vec2 Shift;
    std::vector<Vec2> Points;
    std::optional<float> Jitter;
    int Seed = 0;

    std::optional<Paint> Color;
    std::optional<Paint> Fade;
    std::optional<PartAxis> FadeAxis;
    float Mottle = 0.0f;
    bool Glow = false;
    bool Additive = false;

    Asset<Engine::Model> Model;
    OrderedMap<std::string, Paint> Recolor;
    std::vector<ModelPart> Parts;

    Vec3 At;
    std::optional<Vec3> On;
    Quat Rotation;
    Vec3 Scale{1.0f};
    int Repeat = 1;
    Vec3 Step;
    Vec3 Turn;
    bool MirrorX = false;
    bool MirrorZ = false;

    /// Throws for fields that make no shape.
    void OnLoaded() const;

    FIELDS(Shape, Size, Axis, Sides, Bevel, Taper, Shift, Points, Jitter, Seed, Color, Fade, FadeAxis, Mottle, Glow,
           Additive, Model, Recolor, Parts, At, On, Rotation, Scale, Repeat, Step, Turn, MirrorX, MirrorZ)
};

/// Coloured primitives that are merged into one flat-shaded mesh.
class Model {
public:
    Engine::Palette Palette;
    std::vector<ModelPart> Parts;

    /// Built when it is first asked for, so a run that draws nothing builds nothing.
    const Mesh& GetMesh() const;

    /// Throws for a colour name that the palette lacks.
    void OnLoaded() const;

private:
    mutable std::optional<Mesh> _mesh;

    FIELDS(Palette, Parts)
};

} // namespace Engine
