/*
 * Keeps an SVG drawing as text and turns it into pixels on request. LoadFile has to come first, as
 * it finds the size that Rasterize divides by; after that, any number of heights can be drawn from
 * the same text.
 */
#include "engine/render/sprite.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

/// Reads `width="48"` from the opening tag, which spares the start of the game from drawing every sprite.
float LengthOf(const std::string& drawing, const std::string& attribute) {
    const size_t tag = drawing.find("<svg");
    const std::string key = " " + attribute + "=\"";
    const size_t found = drawing.find(key, tag);
    // A match after the end of the tag belongs to another element and counts as 0, as does no
    // match, which is npos.
    const float length = found < drawing.find('>', tag) ? std::strtof(&drawing[found + key.size()], nullptr) : 0.0f;
    // Written as a negation so that NaN is refused too.
    if (!(length > 0.0f)) {
        throw std::invalid_argument("expected an SVG file that gives its " + attribute);
    }
    return length;
}

} // namespace

void Sprite::LoadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be read leaves the text empty, which LengthOf then refuses.
    text << std::ifstream{file}.rdbuf();
    _drawing = text.str();
    _size = {LengthOf(_drawing, "width"), LengthOf(_drawing, "height")};
    _identity = std::hash<std::string>{}(_drawing);
}

Raster Sprite::Rasterize(int pixelHeight) const {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source{
        SDL_RWFromConstMem(_drawing.data(), static_cast<int>(_drawing.size())), &SDL_RWclose};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        IMG_LoadSizedSVG_RW(source.get(), 0, pixelHeight), &SDL_FreeSurface};
    if (!surface) {
        return {};
    }

    // Rounding up can add a row or a column that the drawing hardly reaches.
    const glm::ivec2 exact = glm::max(glm::round(_size * (static_cast<float>(pixelHeight) / _size.y)), 1.0f);
    // Taking the smaller size keeps the copy within the surface. A drawing of 48 by 32 at height
    // 16 becomes 24 by 16.
    Raster raster{.Size = glm::min(exact, {surface->w, surface->h})};
    raster.Pixels.resize(static_cast<size_t>(raster.Size.x) * raster.Size.y * Raster::kChannels);
    uint8_t* to = raster.Pixels.data();
    for (ptrdiff_t row = 0; row < raster.Size.y; ++row) {
        // Rows may be padded, so the pitch gives their start, not the width.
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch;
        for (int column = 0; column < raster.Size.x; ++column, from += Raster::kChannels) {
            const uint8_t alpha = from[3];
            // Premultiplies the colour: 200 at an alpha of 128 becomes 100.
            to = std::transform(from, from + 3, to, [alpha](uint8_t channel) { return channel * alpha / UINT8_MAX; });
            *to++ = alpha;
        }
    }
    return raster;
}

} // namespace Engine
