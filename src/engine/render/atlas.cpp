/*
 * Turns sprites and letters into patches on GPU textures, each rasterised on first request and
 * then answered from a map. Both kinds, and the single white pixel, pass through `Store`, which
 * puts small rasters side by side on shared pages and gives a large one its own texture. The maps
 * keep the returned references in place while more is added, until `Tidy` throws away textures,
 * shelves and maps together. So `Tidy` belongs between frames, when no patch is still waiting to
 * be drawn.
 */
#include "engine/render/atlas.hpp"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShelved = 640; ///< A larger raster gets a texture of its own.
constexpr int kShelfStep = 8;
constexpr float kLongestSide = 4000.0f;

/// A picture that fills a larger screen is stretched, as it would take seconds to rasterise.
constexpr float kMostSpritePixels = 1920.0f * 1080.0f;

// Three full pages, or 12,582,912 pixels. `Tidy` allows four screens on top: at 1920 by 1080 that
// makes 20,877,312.
constexpr size_t kPixelBudget = size_t{3} * kPageSide * kPageSide;
constexpr size_t kScreensInBudget = 4;

/// With the outermost pixels repeated once more, so that filtering never reaches a neighbour.
std::vector<uint8_t> WithRim(const Raster& raster) {
    constexpr int kChannels = Raster::kChannels;
    const ptrdiff_t pitch = ptrdiff_t{raster.Size.x} * kChannels;
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(raster.Size.x + 2) * (raster.Size.y + 2) * kChannels);
    // Rows -1 and `Size.y` are clamped to the first and last real row, so a raster of 1 by 1
    // becomes 3 by 3 equal pixels.
    for (int row = -1; row <= raster.Size.y; ++row) {
        const auto start = raster.Pixels.begin() + std::clamp(row, 0, raster.Size.y - 1) * pitch;
        pixels.insert(pixels.end(), start, start + kChannels);
        pixels.insert(pixels.end(), start, start + pitch);
        pixels.insert(pixels.end(), start + pitch - kChannels, start + pitch);
    }
    return pixels;
}

} // namespace

const Patch& Atlas::Of(const Sprite& sprite, int pixelHeight) {
    const float heightPerWidth = sprite.Size().y / sprite.Size().x;
    // Limits the longer side and the area. A sprite twice as wide as high gets min(2000, 1018), so
    // 1018 rows.
    const auto tallest = static_cast<int>(
        glm::min(kLongestSide * glm::min(heightPerWidth, 1.0f), glm::sqrt(kMostSpritePixels * heightPerWidth)));
    const int height = std::max(std::min(pixelHeight, tallest), 1);
    // The key holds the limited height, so all requests above the limit share one raster.
    const auto [known, isNew] = _sprites.try_emplace({sprite.Identity(), height});
    if (isNew) {
        known->second = Store(sprite.Rasterize(height));
    }
    return known->second;
}

const Patch& Atlas::Of(Font& font, const GlyphStyle& style) {
    const auto [known, isNew] =
        _letters.try_emplace({style.Code, style.PixelSize, style.OutlineQuarters, style.Shift, &font});
    // A letter that fails to rasterise is remembered too, as an empty patch, and is not tried
    // again until `Tidy` clears the map.
    if (isNew) {
        known->second = Store(font.Rasterize(style));
    }
    return known->second;
}

const Patch& Atlas::White() {
    if (!_white.Texture) {
        _white = Store({.Size = {1, 1}, .Pixels = std::vector<uint8_t>(Raster::kChannels, UINT8_MAX)});
    }
    return _white;
}

void Atlas::Tidy(const glm::ivec2& screenSize) {
    if (screenSize != _screenSize || _pixelCount > kPixelBudget + kScreensInBudget * screenSize.x * screenSize.y) {
        *this = {};
        // Set after the reset, which wipes it as well; otherwise the next call would see a new
        // size and start afresh again.
        _screenSize = screenSize;
    }
}

Patch Atlas::Store(const Raster& raster) {
    if (raster.Pixels.empty()) {
        return {};
    }
    const glm::ivec2 size = raster.Size + 2;
    const bool isShelved = size.x <= kLargestShelved && size.y <= kLargestShelved;
    GLuint texture = 0;
    glm::ivec2 corner;
    if (isShelved) {
        Shelf& shelf = ShelfFor(size);
        texture = shelf.Texture;
        corner = shelf.Free;
        shelf.Free.x += size.x;
    } else {
        texture = AddTexture(size);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    WithRim(raster).data());

    const Vec2 textureSize = isShelved ? glm::ivec2{kPageSide} : size;
    // Leaves out the rim: 30 by 20 pixels stored at the corner of a page span 1/2048 to 31/2048
    // across. Rows run from the top down, so `Min` takes the larger y.
    const Vec2 topLeft = Vec2{corner + 1} / textureSize;
    const Vec2 bottomRight = Vec2{corner + 1 + raster.Size} / textureSize;
    return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, raster.Size, raster.Bearing};
}

Atlas::Shelf& Atlas::ShelfFor(const glm::ivec2& size) {
    // Rounded up to whole steps, so that rasters of nearly equal height share a shelf: 22 becomes
    // 24. The search below then takes shelves from 24 up to, but not including, 48, so that low
    // rasters don't waste tall ones.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height < height * 2 && shelf.Free.x + size.x <= kPageSide) {
            return shelf;
        }
    }
    // Without shelves, `top` is the page's end, so the check below fails and `back()` is not
    // touched. New shelves go only on the latest page, though older ones are still filled
    // sideways.
    const int top = _shelves.empty() ? kPageSide : _shelves.back().Free.y + _shelves.back().Height;
    const Shelf added = top + height <= kPageSide ? Shelf{_shelves.back().Texture, {0, top}, height}
                                                  : Shelf{AddTexture(glm::ivec2{kPageSide}), {0, 0}, height};
    return _shelves.emplace_back(added);
}

GLuint Atlas::AddTexture(const glm::ivec2& size) {
    const GLuint texture = _textures.emplace_back().Id();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Counts a page in full as soon as it is made, however little lies on it.
    _pixelCount += static_cast<size_t>(size.x) * size.y;
    return texture;
}

} // namespace Engine
