#pragma once

#include "engine/core/asset.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/scenery/chunks.hpp"
#include "engine/render/scenery/course.hpp"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// A flat strip that runs beside the middle of a path.
struct RibbonBand {
    Vec2 Span; ///< The offsets of its left and right edge.
    bool Mirror = false;
    float Height = 0.0f; ///< Bands that overlap need different ones.
    Engine::Color Color;
    std::optional<Engine::Color> Fade; ///< The colour of its right edge.
    float Mottle = 0.0f;               ///< How much its pieces differ in brightness.

    float Piece = 3.0f; ///< The length of one straight piece.
    float Gap = 0.0f;   ///< After each piece, which makes dashes.
    float Wear = 0.0f;  ///< The share of pieces that are missing.
    Vec2 Ragged;        ///< How far each edge strays.
    std::vector<Vec2> Shares;

    /// Throws for a piece without length.
    void OnLoaded() const;

    FIELDS(Span, Mirror, Height, Color, Fade, Mottle, Piece, Gap, Wear, Ragged, Shares)
};

/// Draws bands along a path, such as a road with its shoulders and markings. The path must lie at the world's origin.
class Ribbon final : public Drawable {
public:
    Ref<SplinePath> Path;
    Asset<Engine::Material> Material;
    std::vector<RibbonBand> Bands; ///< The highest first, so that what it hides is not shaded.

    void Submit(DrawList& list) override;

private:
    using Piece = std::array<MeshVertex, 4>;

    void LayOut();

    /// `side` is 1, or -1 for the band's mirror image.
    void LayOutBand(const Course& course, const RibbonBand& band, const Vec2& stretch, float side, uint64_t seed);

    std::optional<Chunks<Piece>> _chunks;

    FIELDS(Path, Material, Bands)
};

} // namespace Engine
