/*
 * Works out the particles of each drawn frame from a few recorded runs. Play begins a run on each
 * live layer, Stop cuts its emission short, and Submit turns the numbers of the particles that may
 * still be alive into seeds and birth times. From these SubmitParticle derives the same start and
 * heading in every frame, then the place for the current age. For particles left behind in the
 * world, OnLateFrame records where the emitter has been.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Indexed by ParticleLook, so the order must match Soft, Puff, Chunk, Streak.
constexpr std::array kShapeOfLook{FleckShape::Glow, FleckShape::Lump, FleckShape::Square, FleckShape::Oval};

/// Visits the live systems on an object and below it, until the visitor says true.
template <class Visitor>
bool AnyBelow(const SceneObject& object, const Visitor& visit) {
    ParticleSystem* system = object.FindComponent<ParticleSystem>();
    return (system && system->IsLive() && visit(*system)) ||
           std::ranges::any_of(object.Children(), [&visit](const auto& child) { return AnyBelow(*child, visit); });
}

uint64_t Mixed(uint64_t seed, uint64_t more) {
    return RandomStream{RandomStream{seed}.NextBits() ^ more}.NextBits();
}

float Pick(RandomStream& dice, const Vec2& range) {
    return dice.Range(range.x, range.y);
}

Vec3 WithinCone(RandomStream& dice, float degrees) {
    // Even in the cosine means even over the sphere's surface; an even angle would crowd the axis.
    // At 180 degrees it runs from -1 to 1, the whole sphere.
    const float along = dice.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = dice.Range(0.0f, glm::two_pi<float>());
    return {Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(1.0f - along * along, 0.0f)), along};
}

/// Looks the same, but is hidden by less. A flat particle would otherwise be sliced by the ground and by what it hit.
Fleck BroughtNearer(Fleck fleck, const View& view, float distance) {
    // A distance of 1 at 10 units from the eye gives 0.9; the floor keeps a close particle from
    // passing behind the eye.
    const float share = std::max(1.0f - distance / glm::distance(view.Position, fleck.Center), 0.5f);
    fleck.Center = glm::mix(view.Position, fleck.Center, share);
    fleck.Across *= share;
    fleck.Along *= share;
    return fleck;
}

struct Flight {
    Vec3 Travel;
    Vec3 Velocity;
};

Flight Fly(const Vec3& velocity, const Vec3& acceleration, float drag, float seconds) {
    if (drag <= 0.0f) {
        return {(velocity + acceleration * (seconds * 0.5f)) * seconds, velocity + acceleration * seconds};
    }
    // The velocity at which drag cancels the acceleration: 10 down with a Drag of 2 tends to 5
    // down. Flight without drag is handled apart because this divides by it.
    const Vec3 terminal = acceleration / drag;
    const float kept = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1.0f - kept) / drag), glm::mix(terminal, velocity, kept)};
}

} // namespace

void ParticleSystem::OnLoaded() const {
    if (Lifetime.x <= 0.0f || Lifetime.y < Lifetime.x) {
        throw std::invalid_argument("Lifetime must be above 0, and its shortest comes first");
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    _runs = {};
    _path.Clear();
    const ParticleSystem* effect = this;
    // The topmost system of an unbroken chain of parents decides for all its layers.
    for (const SceneObject* above = Owner().Parent(); above && above->FindComponent<ParticleSystem>();
         above = above->Parent()) {
        effect = above->FindComponent<ParticleSystem>();
    }
    if (effect->PlayOnEnable) {
        Begin();
    }
}

void ParticleSystem::Play() {
    AnyBelow(Owner(), [](ParticleSystem& system) {
        system.Begin();
        return false;
    });
}

void ParticleSystem::Stop() {
    AnyBelow(Owner(), [](ParticleSystem& system) {
        system._runs[0].Stop = std::min(system._runs[0].Stop, Time::Now());
        return false;
    });
}

bool ParticleSystem::IsPlaying() const {
    return AnyBelow(Owner(), [](const ParticleSystem& system) {
        return system._runs[0].Stop == kNever && !system.IsOver(system._runs[0]);
    });
}

void ParticleSystem::Begin() {
    const bool isEmpty = Burst <= 0 && Rate <= 0.0f;
    // An endless run that has not been stopped goes on, so playing it again changes nothing.
    if (isEmpty || EmissionEnd(_runs[0]) == kNever) {
        return;
    }
    // Seeded by when and where, so that no two effects are alike and the game's own dice are left alone.
    const Vec3 place = Owner().Position();
    const uint64_t seed =
        Mixed(std::bit_cast<uint64_t>(Time::Now()), std::bit_cast<uint32_t>(place.x + place.z + Size.y));
    // Makes room at the front and drops the oldest run, so a fifth Play cuts off what is left of
    // the first.
    std::shift_right(_runs.begin(), _runs.end(), 1);
    _runs[0] = {Time::Now() + Delay, kNever, seed};
}

double ParticleSystem::EmissionEnd(const Run& run) const {
    const bool isEndless = Rate > 0.0f && Duration <= 0.0f;
    // With Start 10 and Duration 2 this is 12, or 11 if stopped then. A burst alone, with Duration
    // 0, ends at its Start.
    return isEndless ? run.Stop : std::min(run.Stop, run.Start + Duration);
}

bool ParticleSystem::IsOver(const Run& run) const {
    return Time::Now() >= EmissionEnd(run) + Lifetime.y;
}

void ParticleSystem::OnLateFrame() {
    if (IsWorld && !IsOver(_runs[0])) {
        // A living particle was born at most Lifetime.y ago, so the path need not reach back
        // further.
        _path.Record({Time::Now(), Owner().Position(), Owner().Rotation()}, Lifetime.y);
    } else {
        _path.Clear();
    }
}

void ParticleSystem::Submit(DrawList& list) {
    if (IsOver(_runs[0])) {
        return;
    }
    OnLateFrame(); // It may have been enabled or moved since.
    for (const Run& run : _runs) {
        // A run stopped during its Delay has its Stop before its Start and shows nothing.
        if (!IsOver(run) && run.Start <= std::min(Time::Now(), run.Stop)) {
            SubmitRun(run, list);
        }
    }
}

void ParticleSystem::SubmitRun(const Run& run, DrawList& list) const {
    for (int number = 0; number < Burst && Time::Now() < run.Start + Lifetime.y; ++number) {
        // The complement keeps burst numbers clear of the rate's, which count up from 0.
        SubmitParticle(Mixed(run.Seed, ~static_cast<uint64_t>(number)), run.Start, list);
    }
    if (Rate > 0.0f) {
        // The oldest number that can still be alive. With Rate 10, a longest life of 2 and 5
        // seconds gone, the loop runs from 30 to 50.
        const auto first = static_cast<int64_t>(std::max(Time::Now() - Lifetime.y - run.Start, 0.0) * Rate);
        const auto last = static_cast<int64_t>((std::min(Time::Now(), EmissionEnd(run)) - run.Start) * Rate);
        for (int64_t number = first; number <= last; ++number) {
            SubmitParticle(Mixed(run.Seed, number), run.Start + static_cast<double>(number) / Rate, list);
        }
    }
}

void ParticleSystem::SubmitParticle(uint64_t seed, double birth, DrawList& list) const {
    RandomStream dice{seed};
    const auto age = static_cast<float>(Time::Now() - birth);
    // The draws from here on must keep their order, as each frame repeats them from the same seed;
    // one that depended on age would make particles jump.
    const float life = age / Pick(dice, Lifetime);
    if (life >= 1.0f) {
        return;
    }
    const EmitterPath::Place from =
        IsWorld ? _path.At(birth) : EmitterPath::Place{birth, Owner().Position(), Owner().Rotation()};
    const float scale = std::abs(Owner().WorldScale().y);

    Vec3 start = dice.OnUnitSphere();
    start *= Radius * dice.Value();
    start += Box * (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f);
    const Vec3 heading = from.Rotation * WithinCone(dice, Spread);
    const Flight flight = Fly(heading * Pick(dice, Speed), -kUp * Gravity, Drag, age);

    // Only the start is turned here: the travel is already in world axes, since the heading was
    // turned and gravity points down the world.
    const Vec3 center = from.Position + (from.Rotation * start + flight.Travel) * scale;
    const float radius = Pick(dice, Size) * SizeOverLife.Evaluate(life) * scale * 0.5f;
    const float extra = (Length + glm::length(flight.Velocity) * Stretch) * scale * 0.5f;
    const View& view = list.View();
    if (radius <= 0.0f || !view.Sees(center, radius + extra)) {
        return;
    }

    const float shade = 1.0f - Mottle * dice.Value();
    Fleck fleck{.Center = center,
                .Color = Colors.Evaluate(life) * Color{shade, shade, shade},
                .Shape = kShapeOfLook[static_cast<size_t>(Look)],
                .Additive = Additive,
                .IsLit = !Glow};
    if (Look == ParticleLook::Streak) {
        const Vec3 way = flight.Velocity == Vec3{} ? from.Course : Normalized(flight.Velocity);
        const Vec3 sight = Direction(view.Position, center);
        // Square to both the flight and the line of sight, so the streak turns its flat face to
        // the eye.
        const Vec3 side = Normalized(glm::cross(way, sight));
        fleck.Across = side * radius;
        fleck.Along = glm::cross(sight, side) * radius + way * extra;
    } else {
        const float firstAngle = dice.Range(0.0f, 360.0f);
        const Quat facing = view.Rotation * AngleAxis(firstAngle + Pick(dice, Spin) * age, kForward);
        fleck.Across = facing * kRight * radius;
        fleck.Along = facing * kUp * radius;
    }
    list.Add(BroughtNearer(fleck, view, radius + Nearer * scale));
}

} // namespace Engine
