#pragma once

#include "engine/render/raster.hpp"

#include <filesystem>
#include <memory>

namespace Engine {

/// One letter as it is drawn.
struct GlyphStyle {
    static constexpr int kShiftSteps = 3;

    char32_t Code = 0;
    int PixelSize = 0;
    int OutlineQuarters = 0; ///< How far the shape is grown, in quarters of a pixel.
    int Shift = 0;           ///< To the right, in steps within a pixel, so that small text is evenly spaced.
};

/// A typeface from a TrueType file. Lengths are in ems.
class Font {
public:
    Font();
    Font(const Font&) = delete;
    ~Font();

    void LoadFile(const std::filesystem::path& file);

    float Advance(char32_t code);
    float CapitalHeight() const;

    /// White, with a clear pixel all round.
    Raster Rasterize(const GlyphStyle& style);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

} // namespace Engine
