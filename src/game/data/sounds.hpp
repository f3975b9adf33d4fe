/*
 * Holds the sound names as compile-time constants and declares two functions that choose among
 * numbered variants of a hit sound.
 */
#pragma once

#include "game/utility/namespaces.hpp"

#include <string_view>

/// The names that content/config/audio.yaml must give its sounds.
namespace Client::Sounds {

// Being inline, these constants have one definition however many sources include them, and a view
// of a literal needs no storage of its own.
inline constexpr std::string_view MusicMenuSound = "ost_menu";
inline constexpr std::string_view UiClickSound = "ui_click";
inline constexpr std::string_view RadioClick = "radio_click";
inline constexpr std::string_view UiUpgradeSound = "ui_upgrade";
inline constexpr std::string_view ExplosionSound = "explosion";
inline constexpr std::string_view FlamethrowerSound = "flamethrower";
inline constexpr std::string_view MachineGunShootSound = "machine_gun_shoot";
inline constexpr std::string_view RocketLauncherSound = "rocket_launch";
inline constexpr std::string_view BulletHitSound = "bullet_hit";
inline constexpr std::string_view DeathSound = "death";
inline constexpr std::string_view CarSound = "car";
inline constexpr std::string_view CarStartSound = "car_start";
inline constexpr std::string_view MachineGunSuperShootSound = "machine_gun_super_shoot";
inline constexpr std::string_view CarIncreaseSpeedSound = "car_increase_speed";
inline constexpr std::string_view CarDecreaseSpeedSound = "car_decrease_speed";

// May return any of zombie_hit_1 to zombie_hit_6, so a variant added to that list needs its own
// entry in the audio configuration.
std::string_view GetRandomZombieHit();
std::string_view GetRandomCarHit();

} // namespace Client::Sounds
