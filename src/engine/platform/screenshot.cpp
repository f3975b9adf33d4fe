/*
 * Reads colours from a captured picture and saves it as PNG. Rows are stored from the bottom, so
 * At counts y upwards and Save turns them over.
 */
#include "engine/platform/screenshot.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Engine {

Color Screenshot::At(const glm::ivec2& screenPoint) const {
    // Clamping leaves a point unchanged only if it lies within 0 to Size - 1.
    if (screenPoint != glm::clamp(screenPoint, glm::ivec2{0}, Size - 1)) {
        throw std::out_of_range(fmt::format("({}, {}) is outside the picture.", screenPoint.x, screenPoint.y));
    }
    const Vec4 pixel = Vec4{Pixels[screenPoint.y * Size.x + screenPoint.x]} / 255.0f;
    return {pixel.r, pixel.g, pixel.b};
}

void Screenshot::Save(const std::filesystem::path& file) const {
    std::vector<glm::u8vec3> fromTop;
    fromTop.reserve(Pixels.size());
    for (int row = Size.y - 1; row >= 0; --row) {
        for (int column = 0; column < Size.x; ++column) {
            fromTop.emplace_back(Pixels[row * Size.x + column]);
        }
    }
    // Made absolute first, so that a bare file name has a parent folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The surface borrows the pixels of fromTop, which must outlive it. Rows are packed at three
    // bytes a pixel, without padding.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(fromTop.data(), Size.x, Size.y, 24, Size.x * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Engine
