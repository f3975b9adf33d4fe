/*
 * Turns a tree of parts into one coloured mesh. Loading checks the fields and resolves the paints,
 * so a bad colour name throws then and not at the first draw. AddParts and BuildPart call each
 * other down the tree, passing on palette, paint, glow and seed in Inherited, and each level's
 * mesh is appended to the one above under its placement.
 */
#include "engine/render/model.hpp"

#include "engine/core/random.hpp"
#include "engine/render/shapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cctype>
#include <stdexcept>

namespace Engine {
namespace {

/// What a part takes over from the groups and models around it.
struct Inherited {
    const Palette* Colors;
    Color Paint;
    bool Glow = false;
    bool Additive = false;
    uint64_t Seed = 0;
};

Color Resolve(const Paint& paint, const Palette& palette) {
    if (const Color* named = palette.Find(paint.Name)) {
        return *named;
    }
    return paint.Value ? *paint.Value : throw std::invalid_argument("the palette has no colour '" + paint.Name + "'");
}

void CheckPaints(const std::vector<ModelPart>& parts, const Palette& palette) {
    for (const ModelPart& part : parts) {
        for (const std::optional<Paint>& paint : {part.Color, part.Fade}) {
            if (paint) {
                Resolve(*paint, palette);
            }
        }
        for (const auto& [name, paint] : part.Recolor) {
            Resolve(paint, palette);
        }
        CheckPaints(part.Parts, palette);
    }
}

Mat4 Placement(const Vec3& position, const Quat& rotation) {
    return glm::translate(Mat4{1.0f}, position) * glm::mat4_cast(rotation);
}

void AddShape(Mesh& mesh, const ModelPart& part, const Inherited& look) {
    const bool isShadow = part.Shape == PartShape::Shadow;
    // A shadow ignores the paint it would inherit, and without a Fade it thins out to nothing;
    // other shapes then keep one colour throughout.
    const Color color = isShadow && !part.Color ? kShadowColor : look.Paint;
    const Color fade = part.Fade ? Resolve(*part.Fade, *look.Colors) : color.WithAlpha(isShadow ? 0.0f : color.A);

    RandomStream dice{look.Seed};
    std::vector<MeshVertex> corners;
    for (const ShapeFace& face : BuildShape(part, look.Seed)) {
        // One draw for each face, so its corners share a shade: Mottle 0.1 gives 0.9 to 1.1 times
        // the colour.
        const float shade = 1.0f + dice.Range(-part.Mottle, part.Mottle);
        corners.clear();
        for (const ShapeCorner& corner : face) {
            corners.push_back({.Position = corner.Position,
                               .Color = Mix(color, fade, corner.Fade) * Color{shade, shade, shade},
                               .Glow = look.Glow || look.Additive ? 1.0f : 0.0f,
                               .Additive = look.Additive ? 1.0f : 0.0f});
        }
        mesh.AddFace(corners);
    }
}

void AddParts(Mesh& mesh, const std::vector<ModelPart>& parts, const Inherited& outer);

/// One copy of a part, around its own origin.
Mesh BuildPart(const ModelPart& part, const Inherited& look) {
    Mesh mesh;
    AddShape(mesh, part, look);
    AddParts(mesh, part.Parts, look);
    if (part.Model) {
        // A copy, as the recolouring holds for this inclusion alone. New paints are looked up in
        // the including side's palette, while the included parts see only this one.
        Palette palette = part.Model->Palette;
        for (const auto& [name, paint] : part.Recolor) {
            palette.Set(name, Resolve(paint, *look.Colors));
        }
        Inherited included = look;
        included.Colors = &palette;
        AddParts(mesh, part.Model->Parts, included);
    }
    return mesh;
}

void AddParts(Mesh& mesh, const std::vector<ModelPart>& parts, const Inherited& outer) {
    // Each copy raises the seed by one, so part seeds are spread out: under an outer seed of 0,
    // Seed 1 starts at 7919 and Seed 2 at 15838.
    constexpr uint64_t kSeedsApart = 7919;
    for (const ModelPart& part : parts) {
        Inherited look{outer.Colors, part.Color ? Resolve(*part.Color, *outer.Colors) : outer.Paint,
                       outer.Glow || part.Glow, outer.Additive || part.Additive, outer.Seed + part.Seed * kSeedsApart};

        Mesh copies;
        Mat4 placement = glm::scale(Placement(part.On.value_or(part.At), part.Rotation), part.Scale);
        for (int copy = 0; copy < part.Repeat; ++copy, ++look.Seed) {
            copies.Append(BuildPart(part, look), placement);
            // Multiplied from the left, so Turn swings the copy about the group's origin, not its
            // own, and Step then moves it. At 1 along X, four copies with a Turn of 90 degrees
            // about Y form a ring.
            placement = Placement(part.Step, FromEuler(part.Turn)) * placement;
        }
        // Each axis runs over 1 and, when mirrored, -1, so both mirrors together append four
        // meshes.
        for (int x = 1; x >= (part.MirrorX ? -1 : 1); x -= 2) {
            for (int z = 1; z >= (part.MirrorZ ? -1 : 1); z -= 2) {
                mesh.Append(copies, glm::scale(Mat4{1.0f}, Vec3{x, 1, z}));
            }
        }
    }
}

} // namespace

void Parse(Words words, Paint& value) {
    value = {words.size() == 1 ? words[0] : std::string{}, std::nullopt};
    // Several words, or one that starts with anything but a letter, are read as a colour value.
    if (!std::isalpha(static_cast<unsigned char>(value.Name[0]))) {
        Parse(words, value.Value.emplace());
    }
}

void ModelPart::OnLoaded() const {
    const auto require = [](bool holds, const std::string& problem) {
        if (!holds) {
            throw std::invalid_argument(problem);
        }
    };
    require(Shape != PartShape::None || Model || !Parts.empty(), "a part needs a Shape, a Model or Parts");
    require(Sides >= 3, "Sides must be 3 or more");
    require(Size == glm::abs(Size), "Size cannot be negative");
    require(Shape != PartShape::Prism || Points.size() >= 3, "a Prism needs three Points or more");
    require(Shape != PartShape::Lathe || Points.size() >= 2, "a Lathe needs two Points or more");
    // AddParts takes On in place of At, so an At beside it would be lost.
    require(!On || At == Vec3{}, "a part has either At or On");
    for (const auto& [name, paint] : Recolor) {
        require(Model && Model->Palette.Contains(name), "the included model's palette has no colour '" + name + "'");
    }
}

void Model::OnLoaded() const {
    CheckPaints(Parts, Palette);
}

const Mesh& Model::GetMesh() const {
    if (!_mesh) {
        // Kept from then on, so later changes to Palette or Parts do not show.
        AddParts(_mesh.emplace(), Parts, {&Palette});
    }
    return *_mesh;
}

} // namespace Engine
