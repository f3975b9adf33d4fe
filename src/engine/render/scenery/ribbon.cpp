/*
 * Turns bands beside a path into coloured quads and hands them to the draw list in chunks. The
 * first Submit lays out everything: LayOut walks each band over its stretches, and LayOutBand cuts
 * a stretch into pieces. The chunks are then kept, so changes to Path or Bands after that frame
 * have no effect.
 */
#include "engine/render/scenery/ribbon.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void RibbonBand::OnLoaded() const {
    if (Piece <= 0.0f || Gap < 0.0f) {
        throw std::invalid_argument("a band needs a Piece above 0 and a Gap of 0 or more");
    }
}

void Ribbon::Submit(DrawList& list) {
    if (!_chunks) {
        LayOut();
    }
    _chunks->Submit(list, Material.Get(), [](Mesh& mesh, const Piece& piece) { mesh.AddFace(piece); });
}

void Ribbon::LayOut() {
    constexpr float kChunkSide = 64.0f;
    _chunks.emplace(kChunkSide);
    const Course course{Path->Spline};
    uint64_t seed = 0;
    for (const RibbonBand& band : Bands) {
        for (const Vec2& stretch : course.Stretches(band.Shares)) {
            // Each strip has a seed of its own, so a mirrored band rolls its own dice instead of
            // repeating the first.
            LayOutBand(course, band, stretch, 1.0f, ++seed);
            if (band.Mirror) {
                LayOutBand(course, band, stretch, -1.0f, ++seed);
            }
        }
    }
}

void Ribbon::LayOutBand(const Course& course, const RibbonBand& band, const Vec2& stretch, float side, uint64_t seed) {
    RandomStream dice{seed};
    const auto edgesAt = [&](float distance) {
        const Station station = course.At(distance);
        const Vec2 offsets = (band.Span + band.Ragged * dice.InsideUnitCircle()) * side;
        return std::array{WithHeight(station.Beside(offsets.x), band.Height),
                          WithHeight(station.Beside(offsets.y), band.Height)};
    };
    const Color left = band.Color;
    const Color right = band.Fade.value_or(band.Color);

    std::array back = edgesAt(stretch.x);
    // Only the start is tested, so the last piece may overshoot: Piece 3 without a Gap on 0 to 10
    // starts at 0, 3, 6 and 9, and ends at 12.
    for (float start = stretch.x; start < stretch.y; start += band.Piece + band.Gap) {
        const std::array front = edgesAt(start + band.Piece);
        const float brightness = 1.0f + dice.Range(-band.Mottle, band.Mottle);
        const Color shade{brightness, brightness, brightness};
        Piece piece{{{.Position = back[0], .Color = left * shade},
                     {.Position = front[0], .Color = left * shade},
                     {.Position = front[1], .Color = right * shade},
                     {.Position = back[1], .Color = right * shade}}};
        // Negated offsets swap the edges, which would turn the face over.
        if (side < 0.0f) {
            std::ranges::reverse(piece);
        }
        // Wear is rolled last and for each piece, so changing it leaves the other pieces as they
        // were.
        if (dice.Value() >= band.Wear) {
            _chunks->Add(piece, {glm::min(glm::min(back[0], back[1]), glm::min(front[0], front[1])),
                                 glm::max(glm::max(back[0], back[1]), glm::max(front[0], front[1]))});
        }
        // Rolling the ragged edge again would open a crack between touching pieces.
        back = band.Gap > 0.0f ? edgesAt(start + band.Piece + band.Gap) : front;
    }
}

} // namespace Engine
