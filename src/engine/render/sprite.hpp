#pragma once

#include "engine/core/math.hpp"
#include "engine/render/raster.hpp"

#include <filesystem>
#include <string>

namespace Engine {

/// A picture from an SVG file. It becomes pixels only when it is drawn, at the size it is shown.
class Sprite {
public:
    void LoadFile(const std::filesystem::path& file);

    /// The width and height that the file gives.
    Vec2 Size() const { return _size; }

    /// The same for every sprite made from the same drawing.
    size_t Identity() const { return _identity; }

    /// The width follows from the height.
    Raster Rasterize(int pixelHeight) const;

private:
    std::string _drawing;
    Vec2 _size;
    size_t _identity = 0;
};

} // namespace Engine
