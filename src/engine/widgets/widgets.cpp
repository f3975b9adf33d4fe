/*
 * Keeps the overlay canvases, answers what lies under a point, and turns pointer events into calls
 * on controls. A press picks the held control and perhaps a scroll view, a drag may pass the press
 * on to that view, and a release ends it. Hit tests and drags rebuild the one shared list through
 * ListOverlays, so entries taken from an earlier call do not outlast the next.
 */
#include "engine/widgets/widgets.hpp"

#include "engine/content/content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/font.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/scroll_view.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// In canvas units: a finger wobbles this much in a tap.
constexpr float kDragThreshold = 12.0f;

// A handler wins over the graphic. An entry without a handler must have a graphic, or the second
// step would go through null.
const Widget* TapTakerOf(const WidgetEntry& entry) {
    if (entry.Handler) {
        return entry.Handler;
    }
    return entry.Drawn->SwallowsTaps() ? entry.Drawn : nullptr;
}

} // namespace

Font& Widgets::Typeface(bool isBold) {
    Asset<Font>& font = isBold ? Get()._bold : Get()._regular;
    if (!font) {
        font = Content::Load<Font>(isBold ? "fonts/Play-Bold.ttf" : "fonts/Play-Regular.ttf");
    }
    return *font;
}

void Widgets::AddOverlay(Canvas& root) {
    // Canvases that are gone are dropped when the next one is added; until then ListOverlays
    // passes over them.
    std::erase_if(_overlays, [](const Ref<Canvas>& overlay) { return !overlay; });
    _overlays.emplace_back(&root);
}

const WidgetList& Widgets::ListOverlays() {
    _list.Clear();
    for (const Ref<Canvas>& overlay : _overlays) {
        if (overlay && overlay->IsLive()) {
            _list.Add(*overlay);
        }
    }
    _list.Sort();
    return _list;
}

SceneObject* Widgets::HitAt(const Vec2& screenPoint) {
    const std::vector<WidgetEntry>& entries = Get().ListOverlays().Entries();
    // The list runs back to front, so walking from its end meets the topmost widget first.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Widget* widget = TapTakerOf(*entry);
        const WidgetContext& context = entry->Context;
        if (widget && context.TakesTaps && (!context.Clip || context.Clip->Contains(screenPoint)) &&
            widget->Area().Contains(screenPoint)) {
            return &widget->Owner();
        }
    }
    return nullptr;
}

bool Widgets::IsBareAt(const Vec2& screenPoint) {
    const Rect screen{{}, Vec2{Screen::Size()}};
    const std::vector<WidgetEntry>& entries = Get().ListOverlays().Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Context.Clip && !entry->Context.Clip->Contains(screenPoint)) {
            continue;
        }
        // A handler counts even when it is transparent or takes no taps at the moment; its area
        // alone decides.
        if (entry->Handler) {
            if (entry->Handler->Area().Contains(screenPoint)) {
                return false;
            }
            continue;
        }
        const Graphic& drawn = *entry->Drawn;
        const Rect area = drawn.Area().ScreenRect();
        if (area.Intersection(screen) == screen) {
            // A backdrop: it dims or tints the picture, nobody aims at it, and what is behind cannot be reached.
            if (entry->Context.TakesTaps && drawn.SwallowsTaps()) {
                return true;
            }
        } else if (drawn.Color.A * entry->Context.Alpha > 0.0f && area.Contains(screenPoint)) {
            return false;
        }
    }
    return true;
}

void Widgets::DispatchPointer(std::span<const PointerEvent> events) {
    for (const PointerEvent& event : events) {
        RunGuarded([&] {
            switch (event.Type) {
            case PointerEvent::Kind::Press: Press(event.Position); break;
            case PointerEvent::Kind::Move: Drag(event.Position); break;
            // A tap needs the pointer to come up over the owner of the held control. This is
            // worked out before Release lets go of it.
            case PointerEvent::Kind::Release: Release(_held && HitAt(event.Position) == &_held->Owner()); break;
            }
        });
    }
}

void Widgets::Press(const Vec2& point) {
    Release(false); // A release can get lost, for instance when the window loses the focus.
    const SceneObject* hit = HitAt(point);
    if (!hit) {
        return;
    }
    Control* control = hit->FindComponent<Control>();
    // The view is just remembered here. The control still gets the press, and the length of the
    // drag decides between them.
    if (auto* view = hit->FindInParents<ScrollView>();
        view && view->CanScroll() && !(control && control->KeepsDrags())) {
        _scrollView = view;
        _pressPoint = point;
    }
    if (control && control->IsLive()) {
        _held = control;
        control->OnPress(point);
    }
}

void Widgets::Drag(const Vec2& point) {
    // The threshold grows with the overlay scale: at a scale of 2, 12 units are 24 pixels.
    if (_scrollView && glm::distance(point, _pressPoint) > kDragThreshold * Canvas::OverlayScale()) {
        // A copy, because Release empties _scrollView. The old control is let go without a tap,
        // and the view is pressed at the original point, so it can count the distance already
        // moved.
        const Ref<Control> view = _scrollView;
        Release(false);
        _held = view;
        _held->OnPress(_pressPoint);
    }
    // The control may have been hidden or blocked since the press, so the list is asked again at
    // each move.
    if (_held && TakesTaps(*_held)) {
        _held->OnDrag(point);
    }
}

void Widgets::Release(bool isTap) {
    _scrollView = nullptr;
    // Emptied before the call, so that code run from OnRelease finds nothing held.
    if (const Ref<Control> held = std::exchange(_held, nullptr)) {
        held->OnRelease(isTap);
    }
}

bool Widgets::TakesTaps(const Control& control) {
    const std::vector<WidgetEntry>& entries = ListOverlays().Entries();
    const auto entry = std::ranges::find(entries, &control, &WidgetEntry::Handler);
    return entry != entries.end() && entry->Context.TakesTaps;
}

} // namespace Engine
