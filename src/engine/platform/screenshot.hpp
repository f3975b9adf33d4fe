#pragma once

#include "engine/core/color.hpp"

#include <filesystem>
#include <vector>

namespace Engine {

struct Screenshot {
    glm::ivec2 Size;
    std::vector<glm::u8vec4> Pixels; ///< Row by row from the bottom left.

    /// Throws for a point outside the picture.
    Color At(const glm::ivec2& screenPoint) const;

    /// As a PNG file. Missing folders are made; throws when it cannot be written.
    void Save(const std::filesystem::path& file) const;
};

} // namespace Engine
