#pragma once

#include "engine/core/curve.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/emitter_path.hpp"

#include <array>
#include <cstdint>
#include <limits>

namespace Engine {

class RandomStream;

/// A `Soft` particle is a glow, a `Puff` a faceted ball, a `Chunk` a square, and a `Streak` is drawn out along its way,
/// or, lying still in the world, along the way that its emitter came.
NAMED_ENUM(ParticleLook, Soft, Puff, Chunk, Streak);

/// Sends particles out along its object's forward axis, on scaled time. It keeps none of them: when a frame is drawn,
/// each is worked out from its number and its age. So an effect that is not drawn costs nothing, and is still right
/// whenever it is. A `Vec2` is a range to pick from.
class ParticleSystem final : public Drawable {
public:
    bool PlayOnEnable = true; ///< A system whose parent has one too is a layer of that, and goes by its setting.
    int Burst = 0;            ///< Particles at once, at each `Play`.
    float Rate = 0.0f;        ///< Particles a second.
    float Duration = 0.0f;    ///< Seconds for which the rate lasts; 0 is until `Stop`.
    float Delay = 0.0f;

    float Radius = 0.0f;  ///< They start within this sphere,
    Vec3 Box;             ///< plus anywhere in a box of this size,
    float Spread = 0.0f;  ///< and fly up to this many degrees off the axis; 180 is every way.
    bool IsWorld = false; ///< They stay behind when the object moves on.

    Vec2 Lifetime{1.0f};
    Vec2 Speed;
    float Gravity = 0.0f; ///< Downwards in the world; below 0 they rise.
    float Drag = 0.0f;    ///< Per second.

    ParticleLook Look = ParticleLook::Soft;
    Vec2 Size{0.5f};
    Curve SizeOverLife = Curve::Linear({0.0f, 1.0f}, {1.0f, 1.0f});
    Gradient Colors;       ///< Over the life, from 0 to 1.
    float Mottle = 0.0f;   ///< How much darker one may be than the next.
    Vec2 Spin;             ///< Degrees a second.
    float Length = 0.0f;   ///< Of a streak, beyond its size,
    float Stretch = 0.0f;  ///< plus the way it goes in this many seconds.
    float Additive = 0.0f; ///< 0 covers what is behind it, 1 adds to it.
    bool Glow = false;     ///< The hour does not darken them.
    float Nearer = 0.0f;   ///< They show in front of things that are up to this much nearer to the eye.

    // These three reach the active particle systems below this one too.
    void Play();

    /// Those in the air live on.
    void Stop();

    /// From `Play` until `Stop`, or until the last particle of an effect that ends by itself is gone.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnLateFrame() override;
    void Submit(DrawList& list) override;
    void OnLoaded() const;

    FIELDS(PlayOnEnable, Burst, Rate, Duration, Delay, Radius, Box, Spread, IsWorld, Lifetime, Speed, Gravity, Drag,
           Look, Size, SizeOverLife, Colors, Mottle, Spin, Length, Stretch, Additive, Glow, Nearer)

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    /// The emission that one `Play` began, in `Time::Now`.
    struct Run {
        double Start = -kNever;
        double Stop = -kNever;
        uint64_t Seed = 0;
    };

    void Begin();
    double EmissionEnd(const Run& run) const;
    bool IsOver(const Run& run) const;
    void SubmitRun(const Run& run, DrawList& list) const;
    void SubmitParticle(uint64_t seed, double birth, DrawList& list) const;

    std::array<Run, 4> _runs; ///< The latest first.
    EmitterPath _path;
};

} // namespace Engine
