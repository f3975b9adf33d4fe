#pragma once

#include "engine/core/facility.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/quad_batch.hpp"
#include "engine/render/view.hpp"
#include "engine/widgets/widget_list.hpp"

#include <optional>
#include <vector>

namespace Engine {

/// Draws the world canvases, far to near, and then the overlays. It exists only in a run that draws.
class WidgetRenderer : public Facility<WidgetRenderer> {
public:
    void Draw(const std::optional<View>& view);

    /// Of the last frame drawn.
    static DrawCounts Counts() { return Get()._counts; }

private:
    struct Sighting {
        const Canvas* Seen;
        float Depth;
    };

    void PaintWorldCanvases(const View& view);
    void PaintOverlays();

    Atlas _atlas;
    QuadBatch _batch;
    WidgetList _list;
    std::vector<Sighting> _sightings;
    DrawCounts _counts;
};

} // namespace Engine
