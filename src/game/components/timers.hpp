#pragma once

#include "game/utility/namespaces.hpp"

namespace Client {

/// Counted down on scaled time by the `TimerSystem` of its kind.
template <class Kind>
struct Timer {
    float Value = 0.0f; ///< Seconds left.
};

/// Takes the timer's place when it runs out, for one frame.
template <class Kind>
struct TimerDoneEvent {};

/// The kinds only tell timers apart; nothing reads their field.
struct TimerKind {
    float Value = 0.0f;
};

struct EnableTimer : TimerKind {};
struct DisableTimer : TimerKind {};
struct EnableCanvasTimer : TimerKind {};
struct DisableCanvasTimer : TimerKind {};
struct DropMoneyTimer : TimerKind {};
struct StartTimer : TimerKind {};
struct DeadDespawnTimer : TimerKind {};
struct ImpactTimer : TimerKind {};
struct ReloadingTimer : TimerKind {};
struct FireStateTimer : TimerKind {};
struct EndSkillTimer : TimerKind {};
struct TimerToLoot : TimerKind {};
struct DespawnTimer : TimerKind {};
struct ShowingEarningViewTimer : TimerKind {};

/// On a level request, holds it back until the timer has run out.
struct DelayTimer {
    float Timer = 0.0f;
};

} // namespace Client
