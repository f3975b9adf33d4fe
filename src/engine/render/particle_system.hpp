#pragma once

#include "engine/render/drawable.hpp"

namespace Engine {

class ParticleSystem final : public Drawable {
public:
    bool PlayOnEnable = true;

    /// These three also reach the particle systems below this one.
    void Play() { _isPlaying = true; }
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Submit(DrawList&) override {}

    FIELDS(PlayOnEnable)

private:
    bool _isPlaying = false;
};

} // namespace Engine
