/*
 * Picks a sound name at random from a fixed list of variants. Each list is built on the first call
 * and kept, and the views point at string literals, so a returned name never dangles.
 */
#include "game/data/sounds.hpp"

#include "game/utility/collections.hpp"

namespace Client::Sounds {

std::string_view GetRandomZombieHit() {
    static const std::vector<std::string_view> ZombieHitSounds{"zombie_hit_1", "zombie_hit_2", "zombie_hit_3",
                                                               "zombie_hit_4", "zombie_hit_5", "zombie_hit_6"};
    return Utility::PickRandom(ZombieHitSounds);
}

std::string_view GetRandomCarHit() {
    static const std::vector<std::string_view> CarHitSounds{"car_hit_1", "car_hit_2"};
    return Utility::PickRandom(CarHitSounds);
}

} // namespace Client::Sounds
