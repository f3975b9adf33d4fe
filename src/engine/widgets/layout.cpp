/*
 * Places the active children of an object in a row, a column or a grid, and can fit the object's
 * own rectangle around them. Arrange measures first, resizes next and only then reads the room,
 * since the resize changes it. Measuring and placing visit the same members, so the measured whole
 * matches what is laid down.
 */
#include "engine/widgets/layout.hpp"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

template <class Visitor>
void ForEachMember(const SceneObject& parent, Visitor visit) {
    for (const auto& child : parent.Children()) {
        if (auto* rect = child->FindComponent<RectTransform>(); rect && child->IsActiveSelf() && !rect->IgnoresLayout) {
            visit(*rect);
        }
    }
}

} // namespace

Layout::Measures Layout::Measure() const {
    Vec2 sum;
    Vec2 largest;
    int count = 0;
    ForEachMember(Owner(), [&](const RectTransform& member) {
        sum += member.Size();
        largest = glm::max(largest, member.Size());
        ++count;
    });
    const Vec2 inLine = sum + Spacing * static_cast<float>(std::max(count - 1, 0));
    if (Flow != LayoutFlow::Grid) {
        return {largest, Flow == LayoutFlow::Row ? Vec2{inLine.x, largest.y} : Vec2{largest.x, inLine.y}};
    }
    // At least one column even when empty or set to 0, as the next line divides by it.
    const int columns = std::max(std::min(Columns, count), 1);
    // Rounds the rows up: 7 children in 3 columns take 3.
    const Vec2 cells{columns, (count + columns - 1) / columns};
    // Three columns 50 wide with a spacing of 10 make 3 * 60 - 10 = 170. With no children the
    // height would be minus the spacing, hence the limit at 0.
    return {largest, glm::max(cells * (largest + Spacing) - Spacing, 0.0f)};
}

void Layout::Arrange() {
    RectTransform& area = Area();
    if (std::exchange(_isArranging, true)) { // Fitting the rectangle leads back here.
        return;
    }
    const Measures measures = Measure();
    const Vec2 largest = measures.LargestChild;
    const Vec2 whole = measures.Whole;
    area.SetSize(glm::mix(area.Size(), whole + Padding.Total(), glm::bvec2{FitWidth, FitHeight}));

    const Rect room = Padding.Inside(area.LocalRect());
    const Vec2 corner = room.Min + (room.Size() - whole) * Align.Center();
    // Starts at the upper left, because y grows upwards and lines are filled downwards.
    Vec2 pen{corner.x, corner.y + whole.y};
    int column = 0;
    ForEachMember(Owner(), [&](RectTransform& member) {
        const Vec2 size = member.Size();
        const Vec2 cell{Flow == LayoutFlow::Row ? size.x : largest.x, Flow == LayoutFlow::Column ? size.y : largest.y};
        member.MoveCornerTo(Vec2{pen.x, pen.y - cell.y} + (cell - size) * Align.Center());
        pen.x += cell.x + Spacing.x;
        if (Flow == LayoutFlow::Column || (Flow == LayoutFlow::Grid && ++column >= Columns)) {
            pen = {corner.x, pen.y - cell.y - Spacing.y};
            column = 0;
        }
    });
    _isArranging = false;
}

void RebuildLayout(RectTransform& rect) {
    const std::vector<Layout*> layouts = rect.Owner().FindAllInChildren<Layout>();
    // Goes backwards so that layouts listed later, such as nested ones, settle their sizes before
    // an outer one measures them.
    std::for_each(layouts.rbegin(), layouts.rend(), [](Layout* layout) { layout->Arrange(); });
}

} // namespace Engine
