/*
 * Plain records for task progress, a mission check and a multiplied offline reward.
 */
#pragma once

#include "game/data/kinds.hpp"

namespace Client {

struct TaskEvent {
    Client::TaskType TaskType{};
    int Value = 0; ///< 0 counts as 1.
};

struct CheckMissionRequest {};

struct GetOfflineBonusRewardRequest {
    float Multiplier = 0.0f;
};

} // namespace Client
