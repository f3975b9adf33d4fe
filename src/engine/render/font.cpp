/*
 * Measures and rasterises letters through FreeType. `LoadFile` must succeed before anything else
 * is asked. Lengths come unscaled, as shares of the em, and advances are cached; `Rasterize`
 * instead sets a pixel size on the shared face for each letter, and caches nothing.
 */
#include "engine/render/font.hpp"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr FT_Pos kPixel = 64;

Raster Framed(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const glm::ivec2 inner{bitmap.width, bitmap.rows};
    // Leaves an empty pixel on every side. A bitmap of 10 by 12 with left 1 and top 12 becomes 12
    // by 14, with bearing 0, -1 to its bottom left corner.
    Raster raster{.Size = inner + 2, .Bearing = glm::ivec2{glyph.left, glyph.top - inner.y} - 1};
    raster.Pixels.resize(static_cast<size_t>(raster.Size.x) * raster.Size.y * Raster::kChannels);
    for (ptrdiff_t row = 0; row < inner.y; ++row) {
        auto to = raster.Pixels.begin() + ((row + 1) * raster.Size.x + 1) * Raster::kChannels;
        for (int column = 0; column < inner.x; ++column) {
            // Coverage goes into all channels alike, which makes premultiplied white. Rows are
            // found by `pitch`, which can exceed the width.
            to = std::fill_n(to, Raster::kChannels, bitmap.buffer[row * bitmap.pitch + column]);
        }
    }
    return raster;
}

} // namespace

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    ~Face() {
        // Must go before the library that it was made with.
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library); // Takes the face with it.
    }

    /// Zero for a letter that cannot be loaded.
    float Measure(char32_t code, FT_Pos FT_Glyph_Metrics::*length) const {
        // Font units divided by the em: 700 of 1000 gives 0.7 at any pixel size.
        const bool isLoaded = FT_Load_Char(Handle, code, FT_LOAD_NO_SCALE) == 0;
        return isLoaded ? static_cast<float>(Handle->glyph->metrics.*length) / Handle->units_per_EM : 0.0f;
    }

    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
    FT_Stroker Stroker = nullptr;
    float CapitalHeight = 0.0f;
    std::unordered_map<char32_t, float> Advances;
};

Font::Font() : _face(std::make_unique<Face>()) {}
Font::~Font() = default;

void Font::LoadFile(const std::filesystem::path& file) {
    // The order matters, as face and stroker need the library. After a failure, what was already
    // made is left to the destructor of `Face`.
    if (FT_Init_FreeType(&_face->Library) != 0 || FT_New_Face(_face->Library, file.c_str(), 0, &_face->Handle) != 0 ||
        FT_Stroker_New(_face->Library, &_face->Stroker) != 0) {
        throw std::invalid_argument("expected a TrueType font");
    }
    _face->CapitalHeight = _face->Measure('H', &FT_Glyph_Metrics::height);
}

float Font::Advance(char32_t code) {
    const auto [known, isNew] = _face->Advances.try_emplace(code);
    // A letter that cannot be loaded is remembered with advance 0.
    if (isNew) {
        known->second = _face->Measure(code, &FT_Glyph_Metrics::horiAdvance);
    }
    return known->second;
}

float Font::CapitalHeight() const {
    return _face->CapitalHeight;
}

Raster Font::Rasterize(const GlyphStyle& style) {
    FT_Face face = _face->Handle;
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, style.PixelSize) != 0 ||
        FT_Load_Char(face, style.Code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (style.OutlineQuarters > 0) {
        // Six quarters give 96 units, a radius of 1.5 pixels.
        FT_Stroker_Set(_face->Stroker, style.OutlineQuarters * kPixel / 4, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, _face->Stroker, /*inside=*/0, /*destroy=*/1);
    }
    // A fraction of a pixel: half of `kShiftSteps` gives 32 units.
    FT_Vector shift{style.Shift * kPixel / GlyphStyle::kShiftSteps, 0};
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/1) == 0;
    // Takes ownership only now, since stroking and rendering may each replace the glyph. If
    // rendering fails, the outline is still freed.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owned{glyph, &FT_Done_Glyph};
    return isDrawn ? Framed(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Raster{};
}

} // namespace Engine
