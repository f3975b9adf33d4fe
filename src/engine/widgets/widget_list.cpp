/*
 * Flattens the active hierarchy below a canvas into entries, handing each object's context down to
 * its children. Add every canvas before sorting, because `Arrival` comes from the number of
 * entries so far.
 */
#include "engine/widgets/widget_list.hpp"

#include "engine/widgets/canvas.hpp"

#include <algorithm>

namespace Engine {

void WidgetList::Add(const Canvas& root, float alpha) {
    AddBranch(root.Owner(), {.SortingOrder = root.SortingOrder, .Alpha = alpha});
}

void WidgetList::AddBranch(const SceneObject& object, const WidgetContext& above) {
    WidgetEntry entry{.Context = above, .Arrival = _entries.size()};
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsLive()) {
            widget->Describe(entry);
        }
    }
    // A purely grouping object gets no entry, but its context still reaches its children.
    if (entry.Drawn || entry.Handler) {
        _entries.push_back(entry);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            AddBranch(*child, entry.Context);
        }
    }
}

void WidgetList::Sort() {
    // Arrival numbers are unique, so equal sorting orders keep hierarchy order even though the
    // sort is not stable.
    const auto depth = [](const WidgetEntry& entry) { return std::pair{entry.Context.SortingOrder, entry.Arrival}; };
    std::ranges::sort(_entries, {}, depth);
}

} // namespace Engine
