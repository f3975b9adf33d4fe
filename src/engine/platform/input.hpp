/*
 * Collects key and pointer events and answers questions about them. SendKey and SendPointer take
 * events in, and the queries and PointerEvents read them. FinishFrame drops what belongs to one
 * frame, so it has to come after the last reader and before the next events; held keys and the
 * pointer's position outlast it.
 */
#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/pointer_event.hpp"

#include <bitset>
#include <vector>

namespace Engine {

// Count stays last, as it gives the size of the key sets.
enum class Key { Digit1, Digit2, Digit3, I, J, L, M, N, R, T, U, F1, LeftShift, RightShift, Count };

/// What the player did since the last frame. The window feeds it, or a test does.
class Input : public Facility<Input> {
public:
    static bool IsKeyHeld(Key key) { return Get()._held[static_cast<size_t>(key)]; }

    /// True in the one frame in which the key went down.
    static bool WasKeyPressed(Key key) { return Get()._pressed[static_cast<size_t>(key)]; }
    static bool WasPointerPressed() { return Get()._wasPointerPressed; }
    static Vec2 PointerPosition() { return Get()._pointerPosition; }

    void SendKey(Key key, bool isDown) {
        const auto index = static_cast<size_t>(key);
        // A repeated down event is no new press, and a key released within the same frame still
        // counts as pressed.
        _pressed[index] = _pressed[index] || (isDown && !_held[index]);
        _held[index] = isDown;
    }

    void SendPointer(const PointerEvent& event) {
        _pointerEvents.push_back(event);
        _pointerPosition = event.Position;
        _wasPointerPressed = _wasPointerPressed || event.Type == PointerEvent::Kind::Press;
    }

    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }

    void FinishFrame() {
        _pressed.reset();
        _pointerEvents.clear();
        _wasPointerPressed = false;
    }

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    Keys _held;
    Keys _pressed;
    std::vector<PointerEvent> _pointerEvents;
    Vec2 _pointerPosition;
    bool _wasPointerPressed = false;
};

} // namespace Engine
