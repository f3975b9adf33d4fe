/*
 * Works out rectangles from anchors, margins and sizes, and keeps the objects' local positions in
 * step with them. Sizes and anchor areas are computed on demand from the rectangle above, whereas
 * positions are written by `SetAnchoredPosition`, which also records them in `_placed`. Comparing
 * that record with the object shows whether something else has moved it or given it a new parent.
 * `Place` carries a change down the hierarchy, and a change of size or of activity also rearranges
 * the parent's layout.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/widgets/layout.hpp"

namespace Engine {
namespace {

/// Objects without a rectangle, which only group others, are looked through.
const RectTransform* RectAbove(const SceneObject& object) {
    return object.Parent() ? object.Parent()->FindInParents<RectTransform>() : nullptr;
}

// Stops at the first rectangle on each branch, since its own `Place` goes on from there.
void PlaceChildrenOf(const SceneObject& object) {
    for (const auto& child : object.Children()) {
        if (auto* rect = child->FindComponent<RectTransform>()) {
            rect->Place();
        } else {
            PlaceChildrenOf(*child);
        }
    }
}

void ArrangeIfLaidOut(const SceneObject& object) {
    if (auto* layout = object.FindComponent<Layout>(); layout && layout->IsLive()) {
        layout->Arrange();
    }
}

} // namespace

Vec2 RectTransform::Pivot() const {
    return _pivot.value_or(_anchor).Center();
}

Rect RectTransform::AnchorArea() const {
    const RectTransform* above = RectAbove(Owner());
    // Without a rectangle above, the room is an empty one at the parent's origin.
    const Rect room = above ? above->LocalRect() : Rect{};
    return _margin.Inside({room.At(_anchor.Min), room.At(_anchor.Max)});
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!_placed) {
        return _position;
    }
    const Vec2 local = Owner().LocalPosition();
    // Under a new parent the object stays where it is, and its position is derived from the new
    // anchor, reversing the sum in `SetAnchoredPosition`.
    if (_placed->Parent != Owner().Parent()) {
        return local - _offset - AnchorArea().At(Pivot());
    }
    // Any movement from outside since the last placing is added to the stored position.
    return _position + (local - _placed->LocalPosition);
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    _position = position;
    // A topmost rectangle has nothing to hang on, so its object is not moved.
    if (RectAbove(Owner())) {
        const Vec2 local = AnchorArea().At(Pivot()) + _position + _offset;
        if (local != Vec2{Owner().LocalPosition()}) {
            Owner().SetLocalPosition({local, Owner().LocalPosition().z});
        }
    }
    // Recorded even if nothing moved, or the next `AnchoredPosition` would count an old difference
    // a second time.
    _placed = {Owner().Parent(), Owner().LocalPosition()};
}

void RectTransform::SetOffset(const Vec2& offset) {
    // Must be read before `_offset` changes, because under a new parent the result depends on the
    // old offset.
    const Vec2 position = AnchoredPosition();
    _offset = offset;
    SetAnchoredPosition(position);
}

Vec2 RectTransform::Size() const {
    const bool isStretched = _anchor.Min != _anchor.Max;
    // With a point as anchor only the margins count, and the rectangle above need not be asked.
    return _size + (isStretched ? AnchorArea().Size() : -_margin.Total());
}

void RectTransform::SetSize(const Vec2& size) {
    constexpr float kNoticeableChange = 1e-3f;
    if (const Vec2 change = size - Size(); glm::length(change) > kNoticeableChange) {
        // `_size` comes on top of the anchor's area: over an area 200 wide, going from 180 to 150
        // takes it from -20 to -50.
        _size += change;
        Place();
        RearrangeSiblings();
    }
}

void RectTransform::Stretch() {
    _anchor = {Vec2{0.0f}, Vec2{1.0f}};
    Place();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: at 0.25 of a width of 100, the rectangle runs from -25 to 75.
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

Rect RectTransform::RectInParent() const {
    const Vec2 pivot = AnchorArea().At(Pivot()) + AnchoredPosition();
    const Rect local = LocalRect();
    return {pivot + local.Min, pivot + local.Max};
}

void RectTransform::MoveCornerTo(const Vec2& bottomLeftInParent) {
    // Solves `RectInParent().Min` for the anchored position.
    SetAnchoredPosition(bottomLeftInParent - LocalRect().Min - AnchorArea().At(Pivot()));
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Vec2 first = Owner().ToWorld({local.Min, 0.0f});
    Rect bounds{first, first};
    // All four corners are needed, since a rotated rectangle may have its extremes at any of them.
    for (const Vec2& share : {Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, 0.0f}}) {
        const Vec2 corner = Owner().ToWorld({local.At(share), 0.0f});
        bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    }
    return bounds;
}

bool RectTransform::Contains(const Vec2& screenPoint) const {
    // The bounds come first because a widget that is scaled to nothing has no space of its own.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(Owner().ToLocal({screenPoint, 0.0f}));
}

void RectTransform::Place() {
    // Takes in outside movement first. The children follow, as they depend on this rectangle, and
    // the layout comes last to have the final say on their positions.
    SetAnchoredPosition(AnchoredPosition());
    PlaceChildrenOf(Owner());
    ArrangeIfLaidOut(Owner());
}

void RectTransform::RearrangeSiblings() const {
    if (const SceneObject* parent = Owner().Parent(); parent && parent->IsActiveInHierarchy()) {
        ArrangeIfLaidOut(*parent);
    }
}

void RectTransform::OnWake() {
    // May already have been placed through a parent or a setter.
    if (!_placed) {
        Place();
    }
}

void RectTransform::OnEnable() {
    if (_placed && _placed->Parent != Owner().Parent()) {
        Place();
    }
    RearrangeSiblings();
}

void RectTransform::OnDisable() {
    RearrangeSiblings();
}

} // namespace Engine
