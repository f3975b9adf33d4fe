/*
 * Looks up a strength and length for each haptic type and passes them on.
 */
#include "engine/platform/haptics.hpp"

#include <array>

namespace Engine {

void Haptics::Vibrate() {
    Get().Run({0.6f, 0.4f});
}

void Haptics::Play(HapticType type) {
    // Rows follow the order of HapticType, whose value is the index.
    constexpr std::array<Rumble, 7> kPatterns{
        {{0.2f, 0.02f}, {0.5f, 0.12f}, {0.7f, 0.2f}, {1.0f, 0.35f}, {0.3f, 0.04f}, {0.6f, 0.06f}, {1.0f, 0.1f}}};
    Get().Run(kPatterns.at(static_cast<size_t>(type)));
}

void Haptics::Run(const Rumble& rumble) const {
    if (Motor) {
        Motor(rumble);
    }
}

} // namespace Engine
