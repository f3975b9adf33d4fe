#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/scenery/cast_shadow.hpp"
#include "engine/render/scenery/chunks.hpp"
#include "engine/render/scenery/prop_layout.hpp"

#include <map>
#include <optional>
#include <vector>

namespace Engine {

/// Draws props along a path, with the shadows that they throw under the light of the first frame. The path must lie at
/// the world's origin.
class Scatter final : public Drawable {
public:
    Ref<SplinePath> Path;
    Asset<Engine::Material> Material;
    int Seed = 0;
    Color Shadow = kShadowColor;

    std::vector<Clearing> Clearings;
    std::vector<Landmark> Landmarks;
    std::vector<Asset<PropSet>> Sets; ///< Earlier ones have first claim to the ground.

    /// The same every time.
    std::vector<Prop> LayOut() const;

    void Submit(DrawList& list) override;

private:
    void SortIntoChunks();
    void Append(Mesh& chunk, const Prop& prop);

    Vec3 _slant; ///< From the foot of a point at height 1 to its shadow.
    std::optional<Chunks<Prop>> _chunks;
    std::optional<Chunks<Prop>> _skyline; ///< Tall props stand far apart, and would take a draw call each.
    std::map<const Model*, CastShadow> _shadows;

    FIELDS(Path, Material, Seed, Shadow, Clearings, Landmarks, Sets)
};

} // namespace Engine
