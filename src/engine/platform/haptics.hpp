#pragma once

#include "engine/core/facility.hpp"

#include <functional>

namespace Engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

struct Rumble {
    float Strength; ///< 0 to 1.
    float Seconds;
};

class Haptics : public Facility<Haptics> {
public:
    /// Set by whatever has a motor. Without one nothing is felt.
    std::function<void(const Rumble&)> Motor;

    static void Vibrate();
    static void Play(HapticType type);

private:
    void Run(const Rumble& rumble) const;
};

} // namespace Engine
