#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// The face of a local advertisement. It counts down on unscaled time, and is over at zero or when it is closed.
class AdCard final : public Component {
public:
    bool WasWatched() const { return _watched >= _seconds; }
    bool IsOver() const { return _isClosed || WasWatched(); }

    void Close() { _isClosed = true; }

    void OnFrame() override;

private:
    float _seconds = 5.0f;

    float _watched = 0.0f;
    bool _isClosed = false;

    FIELDS(_seconds)
};

} // namespace Engine
