#pragma once

#include "engine/core/rect.hpp"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class Control;
class Graphic;
class SceneObject;

/// What a widget takes over from the objects above it.
struct WidgetContext {
    int SortingOrder = 0;
    float Alpha = 1.0f;
    float Brightness = 1.0f;
    float Greyness = 0.0f;
    bool TakesTaps = true;
    std::optional<Rect> Clip; ///< In screen pixels.
};

/// The visible widgets of some canvases, back to front. Drawing and tapping both go by it, so they cannot disagree.
/// It holds plain pointers: fill it, use it, and run no game code in between.
class WidgetList {
public:
    struct Entry {
        SceneObject* Object;
        const Graphic* Drawn; ///< One of these two may be null.
        Control* Handler;
        WidgetContext Context;
        size_t Arrival;
    };

    void Clear() { _entries.clear(); }
    void Add(const Canvas& root, float alpha = 1.0f);
    void Sort();

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void AddBranch(SceneObject& object, WidgetContext context);

    std::vector<Entry> _entries;
};

} // namespace Engine
