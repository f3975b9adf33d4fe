/*
 * Names the parameters through which code drives the zombies' animators, so that each string is
 * written in one place. A string has to match the parameter in the animator itself.
 */
#pragma once

#include "engine/animation/animator_parameter.hpp"
#include "game/utility/namespaces.hpp"

/// The parameters of the zombies' animators.
namespace Client::Animations {

inline constexpr AnimatorParameter IsRun{"IsRun"};
inline constexpr AnimatorParameter IsAttack{"IsAttack"};
inline constexpr AnimatorParameter AttackIdx{"AttackIdx"};
inline constexpr AnimatorParameter RunIdx{"RunIdx"};
inline constexpr AnimatorParameter WalkIdx{"WalkIdx"};
inline constexpr AnimatorParameter DeathIdx{"DeathIdx"};
inline constexpr AnimatorParameter IdleIdx{"IdleIdx"};
// A parameter of its own, apart from `IsAttack`; the names differ only in their ending.
inline constexpr AnimatorParameter IsAttacking{"IsAttacking"};
inline constexpr AnimatorParameter IsDeath{"IsDeath"};
inline constexpr AnimatorParameter IsIdle{"IsIdle"};
inline constexpr AnimatorParameter IsWalking{"IsWalking"};
inline constexpr AnimatorParameter MovementSpeed{"MovementSpeed"};
inline constexpr AnimatorParameter CharacterStandIdleNum{"CharacterStandIdleNum"};

} // namespace Client::Animations
