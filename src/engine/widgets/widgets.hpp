#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/core/roster.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/widget_list.hpp"

#include <span>
#include <vector>

namespace Engine {

class Font;

/// Knows the root canvases, and hands the pointer to the widget under it.
class Widgets : public Facility<Widgets> {
public:
    /// The topmost control or blocking image at a point in pixels, or null.
    static SceneObject* HitAt(const Vec2& screenPoint);

    /// No control is at a point in pixels, and nothing of the overlays is drawn there but what covers the whole screen.
    /// What is behind a backdrop that swallows taps does not count.
    static bool IsBareAt(const Vec2& screenPoint);

    static Font& Typeface(bool isBold);

    /// For the frame loop, before the clock advances: a tap that pauses the game holds for its own frame.
    void DispatchPointer(std::span<const PointerEvent> events);

    void AddOverlay(Canvas& root);

    /// The list holds until the next call or tap.
    const WidgetList& ListOverlays();
    Roster<Canvas>& WorldCanvases() { return _worldCanvases; }

private:
    bool TakesTaps(const Control& control);
    void Press(const Vec2& point);
    void Drag(const Vec2& point);
    void Release(bool isTap);

    std::vector<Ref<Canvas>> _overlays; ///< In the order they woke.
    Roster<Canvas> _worldCanvases;      ///< The live ones.
    WidgetList _list;
    Asset<Font> _regular;
    Asset<Font> _bold;

    Ref<Control> _held;
    Ref<Control> _scrollView; ///< Takes the press over once the pointer has moved far enough.
    Vec2 _pressPoint;
};

} // namespace Engine
