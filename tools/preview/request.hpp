/*
 * Holds what one run should photograph and how, with defaults for everything but the files.
 */
#pragma once

#include "engine/core/color.hpp"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Preview {

extern const char* const kUsage;

/// What the command line asks for; see `kUsage`.
struct Request {
    std::vector<std::string> Files;
    std::string Output = "preview.png";
    // Empty unless asked for, so that a reader can tell a choice from its absence.
    std::optional<glm::ivec2> Size;
    std::optional<int> Columns;
    bool IsTogether = false;

    // The option replaces this list rather than adding to it.
    std::vector<float> Yaws{145.0f};
    float Pitch = 25.0f;
    float FieldOfView = 35.0f;
    std::optional<float> Distance;
    std::optional<Engine::Vec3> Eye;
    std::optional<Engine::Vec3> Target;

    // Filled from the start, unlike the other optionals; empty means that there is no ground.
    std::optional<Engine::Color> Ground = Engine::Color{0.89f, 0.70f, 0.42f};
    std::optional<Engine::Color> Hour;
    std::vector<float> Seconds{0.0f};
    Engine::Vec3 Velocity;
    // In the order of the command line, which is also the order in which `Studio` applies them.
    std::vector<std::pair<std::string, bool>> Switches;
    std::vector<std::pair<std::string, float>> Parameters;
    bool PlaysParticles = false;
    bool Measures = false;
    int Quality = 1;

    /// Throws `std::invalid_argument` for what it does not understand.
    static Request Parse(std::span<char* const> arguments);
};

} // namespace Preview
