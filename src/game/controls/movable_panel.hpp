/*
 * Slides a panel between two marker transforms, with one duration for both directions.
 */
#pragma once

#include "engine/async/tween.hpp"
#include "engine/core/fields.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/transform_tweens.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// A panel that slides between two points.
class MovablePanel {
public:
    Ref<Transform> Panel;
    Ref<Transform> StartPoint;
    Ref<Transform> EndPoint;

    void SetTime(float time) { _time = time; }
    void MoveToStart() const { MoveTo(*StartPoint); }
    void MoveToEnd() const { MoveTo(*EndPoint); }
    void InstantMoveToStart() const { Panel->SetPosition(StartPoint->Position()); }

private:
    void MoveTo(const Transform& point) const {
        // Comes before the new tween, so that it acts on an earlier move and not on this one.
        Tweens::Rewind(*Panel);
        TweenPosition(*Panel, point.Position(), _time);
    }

    // Not among the fields, so it stays 0 until `SetTime` is called.
    float _time = 0.0f; ///< Seconds for a move.

    FIELDS(Panel, StartPoint, EndPoint)
};

} // namespace Client
