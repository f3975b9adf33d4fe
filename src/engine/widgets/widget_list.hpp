#pragma once

#include "engine/widgets/widget_entry.hpp"

#include <vector>

namespace Engine {

class Canvas;
class SceneObject;

/// The active widgets of some canvases, back to front. Drawing and tapping both go by it, so they cannot disagree.
/// It holds plain pointers: fill it, use it, and run no game code in between.
class WidgetList {
public:
    void Clear() { _entries.clear(); }
    void Add(const Canvas& root, float alpha = 1.0f);
    void Sort();

    const std::vector<WidgetEntry>& Entries() const { return _entries; }

private:
    void AddBranch(const SceneObject& object, const WidgetContext& above);

    std::vector<WidgetEntry> _entries;
};

} // namespace Engine
