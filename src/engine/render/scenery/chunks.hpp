#pragma once

#include "engine/render/draw_list.hpp"

#include <map>
#include <vector>

namespace Engine {

/// Static things sorted into the squares of a grid. Those of one square become one mesh when it first comes into view.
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
        for (auto& [cell, chunk] : _chunks) {
            if (!list.View().Sees(chunk.Box)) {
                continue;
            }
            for (const Item& item : chunk.Items) {
                append(chunk.Merged, item);
            }
            chunk.Items.clear();
            list.Add(chunk.Merged, Mat4{1.0f}, material);
        }
    }

private:
    struct Chunk {
        Bounds Box;
        std::vector<Item> Items; ///< Those not merged yet.
        Mesh Merged;
    };

    float _side;
    std::map<std::pair<int, int>, Chunk> _chunks;
};

} // namespace Engine
