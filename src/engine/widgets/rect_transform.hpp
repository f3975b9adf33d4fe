#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/anchoring.hpp"

#include <optional>

namespace Engine {

/// A widget's rectangle, hung on its parent's; content calls it `Rect`. Lengths are in canvas units, y up.
///
/// It puts its object's local position at the pivot, and leaves scale and rotation alone. Moving the object by other
/// means changes the anchored position. Under an overlay canvas, world positions are screen pixels.
class RectTransform final : public Component {
public:
    /// Keeps the parent's `Layout` from moving it or making room for it.
    bool IgnoresLayout = false;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    /// A shift on top of the anchored position, so that an animation need not know where the widget belongs.
    Vec2 Offset() const { return _offset; }
    void SetOffset(const Vec2& offset);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(const Vec2& size);

    /// Anchors it to all of its parent.
    void Stretch();

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// In the parent's space, without scale, rotation and offset.
    Rect RectInParent() const;
    void MoveCornerTo(const Vec2& bottomLeftInParent);

    /// The bounds in pixels. Only for a widget under an overlay canvas, as is `Contains`.
    Rect ScreenRect() const;
    bool Contains(const Vec2& screenPoint) const;

    /// Brings this rectangle and all below it up to date. Changes made through this class do so themselves.
    void Place();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 Pivot() const;
    Rect AnchorArea() const;
    void RearrangeSiblings() const;

    Anchoring _anchor;
    std::optional<Anchoring> _pivot; ///< Follows the anchor unless it is given.
    Vec2 _position;
    Vec2 _size;      ///< Added to the size of the anchor's area.
    Margins _margin; ///< Taken off the anchor's area.
    Vec2 _offset;

    /// Where the object was last put. An object that is elsewhere by now has been moved from outside.
    struct Placing {
        const SceneObject* Parent;
        Vec2 LocalPosition;
    };
    std::optional<Placing> _placed;

    FIELDS(_anchor, _pivot, _position, _size, _margin, IgnoresLayout)
};

} // namespace Engine
