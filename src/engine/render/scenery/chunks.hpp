#pragma once

#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace Engine {

/// Static things sorted into the squares of a grid. Those of one square become one mesh, a few in each frame while the
/// camera comes near, and the rest at once if it sees the square sooner.
template <class Item>
class Chunks {
public:
    explicit Chunks(float side) : _side(side) {}

    /// `box` holds all that the item will add to a mesh.
    void Add(const Item& item, const Bounds& box) {
        const glm::ivec3 cell{glm::floor(box.Center() / _side)};
        Chunk& chunk = _chunks.try_emplace({cell.x, cell.z}, Chunk{.Box = box}).first->second;
        chunk.Box = {glm::min(chunk.Box.Min, box.Min), glm::max(chunk.Box.Max, box.Max)};
        chunk.Items.push_back(item);
    }

    /// `append(mesh, item)` adds an item's faces to its chunk.
    template <class Appender>
    void Submit(DrawList& list, const Material* material, Appender append) {
        constexpr size_t kMergedAheadPerFrame = 6;
        const View& view = list.View();
        Chunk* next = nullptr;
        float nearest = view.FarClip;
        for (auto& [cell, chunk] : _chunks) {
            if (view.Sees(chunk.Box)) {
                chunk.Merge(chunk.Items.size(), append);
                list.Add(chunk.Merged, Mat4{1.0f}, material);
            } else if (chunk.MergedItems < chunk.Items.size()) {
                const float distance = glm::distance(chunk.Box.ClosestPoint(view.Position), view.Position);
                next = distance < nearest ? &chunk : next;
                nearest = std::min(nearest, distance);
            }
        }
        if (next) {
            next->Merge(kMergedAheadPerFrame, append);
        }
    }

private:
    struct Chunk {
        Bounds Box;
        std::vector<Item> Items;
        size_t MergedItems = 0;
        Mesh Merged;

        void Merge(size_t most, auto& append) {
            for (const size_t end = std::min(MergedItems + most, Items.size()); MergedItems < end;) {
                append(Merged, Items[MergedItems++]);
            }
        }
    };

    float _side;
    std::map<std::pair<int, int>, Chunk> _chunks;
};

} // namespace Engine
