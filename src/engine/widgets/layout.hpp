#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/widgets/widget.hpp"

namespace Engine {

NAMED_ENUM(LayoutFlow, Row, Column, Grid);

/// Lines up the active children, from the left and from the top. They keep their own sizes.
class Layout final : public Widget {
public:
    LayoutFlow Flow = LayoutFlow::Row;
    int Columns = 1; ///< Of a grid, whose cells are as large as its largest child.
    Vec2 Spacing;
    Margins Padding;
    Anchoring Align;

    /// Makes the own rectangle just large enough.
    bool FitWidth = false;
    bool FitHeight = false;

    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

private:
    struct Measures {
        Vec2 LargestChild;
        Vec2 Whole; ///< Without the padding.
    };
    Measures Measure() const;

    bool _isArranging = false;

    FIELDS(Flow, Columns, Spacing, Padding, Align, FitWidth, FitHeight)
};

/// Arranges every layout at and below the rectangle now, inner ones first.
void RebuildLayout(RectTransform& rect);

} // namespace Engine
