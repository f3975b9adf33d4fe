/*
 * Places props along a path and merges them, with flattened shadows, into chunked meshes. The
 * first Submit fixes the slant of the light and sorts the props into low and skyline chunks.
 * Append is handed to the chunks as the way to write one prop into a mesh.
 */
#include "engine/render/scenery/scatter.hpp"

#include "engine/render/lighting.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

std::vector<Prop> Scatter::LayOut() const {
    PropLayout layout{Path->Spline, static_cast<uint64_t>(Seed)};
    for (const Clearing& clearing : Clearings) {
        layout.Add(clearing);
    }
    for (const Landmark& landmark : Landmarks) {
        layout.Add(landmark);
    }
    for (const Asset<PropSet>& set : Sets) {
        layout.Add(*set);
    }
    return layout.Props();
}

void Scatter::Submit(DrawList& list) {
    if (!_chunks) {
        SortIntoChunks();
    }
    const auto append = [this](Mesh& chunk, const Prop& prop) { Append(chunk, prop); };
    _chunks->Submit(list, Material.Get(), append);
    _skyline->Submit(list, Material.Get(), append);
}

void Scatter::SortIntoChunks() {
    constexpr float kChunkSide = 28.0f;
    constexpr float kSkylineChunkSide = 96.0f;
    constexpr float kLowestOfSkyline = 15.0f;
    constexpr float kLowestSun = 0.3f;
    const Vec3 toSun = Lighting::Current().ToSun;
    // The shift on the ground per unit of height: a ToSun of (0.6, 0.8, 0) gives -0.75 along X.
    // The lower limit on its height keeps shadows of a low sun from growing without end.
    _slant = WithHeight(-toSun, 0.0f) / std::max(toSun.y, kLowestSun);

    _chunks.emplace(kChunkSide);
    _skyline.emplace(kSkylineChunkSide);
    for (const Prop& prop : LayOut()) {
        const Bounds box = Placed(prop.Model->GetMesh().Bounds(), prop.Placement);
        const Vec3 thrown = _slant * box.Max.y;
        Chunks<Prop>& chunks = box.Max.y < kLowestOfSkyline ? *_chunks : *_skyline;
        // The box takes in the shadow of its top as well as the prop.
        chunks.Add(prop, {glm::min(box.Min, box.Min + thrown), glm::max(box.Max, box.Max + thrown)});
    }
}

void Scatter::Append(Mesh& chunk, const Prop& prop) {
    constexpr float kShadowHeight = 0.05f;
    const Mesh& mesh = prop.Model->GetMesh();
    chunk.Append(mesh, prop.Placement, prop.Tint);

    // Brings the slant into model space. An upright prop of scale 2 halves it in the inverse, and
    // the factor of 2 restores it, because heights in the model are doubled too.
    const Vec3 slant = glm::inverse(glm::mat3{prop.Placement}) * _slant * prop.Placement[1].y;
    const Mesh& shadow = _shadows.try_emplace(prop.Model, mesh).first->second.For({slant.x, slant.z});
    chunk.Append(shadow, glm::translate(Mat4{1.0f}, kUp * kShadowHeight) * prop.Placement, Shadow);
}

} // namespace Engine
