#pragma once

#include "engine/core/rect.hpp"
#include "engine/render/font.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/sprite.hpp"

#include <map>
#include <tuple>
#include <vector>

namespace Engine {

/// Where a raster lies in the atlas.
struct Patch {
    GLuint Texture = 0;
    Rect Coordinates; ///< `Min` belongs to the bottom left corner of the picture.
    Vec2 Size;        ///< In pixels.
    Vec2 Bearing;

    /// The piece between these shares of its width and height.
    Patch Part(const Rect& shares) const {
        return {Texture, {Coordinates.At(shares.Min), Coordinates.At(shares.Max)}, Size * shares.Size(), Bearing};
    }
};

/// Keeps sprites and letters, at the sizes they were asked for, together on a few textures.
class Atlas {
public:
    const Patch& Of(const Sprite& sprite, int pixelHeight);
    const Patch& Of(Font& font, const GlyphStyle& style);
    const Patch& White();

    /// Starts afresh when the screen has another size, or too much has piled up. Ends every patch when it does.
    void Tidy(const glm::ivec2& screenSize);

private:
    /// A row of rasters of about one height.
    struct Shelf {
        GLuint Texture;
        glm::ivec2 Free; ///< Where the next one goes.
        int Height;
    };

    Patch Store(const Raster& raster);
    Shelf& ShelfFor(const glm::ivec2& size);
    GLuint AddTexture(const glm::ivec2& size);

    std::vector<Gl::Texture> _textures;
    std::vector<Shelf> _shelves;
    size_t _pixelCount = 0;
    glm::ivec2 _screenSize;

    std::map<std::pair<size_t, int>, Patch> _sprites;
    std::map<std::tuple<char32_t, int, int, int, const Font*>, Patch> _letters;
    Patch _white;
};

} // namespace Engine
