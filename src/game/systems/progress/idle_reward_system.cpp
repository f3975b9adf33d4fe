/*
 * Keeps the player's idle reward seconds up to date, driven by the time manager's SecondUpdate and
 * not by frames. Ticks change nothing until network time is known. The first tick after that adds
 * the time away, once, and later ticks add one second each.
 */
#include "game/systems/progress/idle_reward_system.hpp"

#include "game/screens/main_menu_ui.hpp"
#include "game/screens/menu/idle_reward_screen.hpp"
#include "game/utility/numbers.hpp"

#include <algorithm>

namespace Client {

void IdleRewardSystem::Init() {
    _timeManagerService->SecondUpdate.Add(this, &IdleRewardSystem::SecondUpdate);
}

void IdleRewardSystem::SecondUpdate() {
    PlayerData& player = *_data->PlayerData;
    if (_isNetTimeGot) {
        // Widened before adding, so that the sum cannot overflow an int.
        CheckMaxTime(int64_t{player.IdleRewardSeconds} + 1);
        if (const Ref<MainMenuUI>& menu = _ui->MainMenuUI()) {
            menu->IdleRewardScreen->UpdateTimer(player.IdleRewardSeconds);
        }
    } else if (_timeManagerService->IsNetTimeGot) {
        const auto away = duration_cast<std::chrono::seconds>(_timeManagerService->GetTime(player.IdleRewardTimeKey));
        CheckMaxTime(player.IdleRewardSeconds + away.count());
        _isNetTimeGot = true;
        player.IsTimerGot = true;
    }
}

/// Stores the count, as far as the reward's level allows.
void IdleRewardSystem::CheckMaxTime(int64_t seconds) const {
    constexpr float kSecondsPerMinute = 60.0f;
    PlayerData& player = *_data->PlayerData;
    const float maxMinutes = _data->StaticData->IdleRewardsData->Rewards.at(player.IdleRewardLevel).MaxMinutes;
    // The limit is applied in 64 bits before narrowing, so a long absence still fits. With
    // MaxMinutes at 1.5 the limit is 90, and a count of 95 is stored as 90.
    player.IdleRewardSeconds =
        static_cast<int>(std::min<int64_t>(seconds, Utility::TruncateToInt(maxMinutes * kSecondsPerMinute)));
}

} // namespace Client
