#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/missions.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// Looks up the player's current mission at the start.
class CheckMissionSystem final : public System {
public:
    void Init() override;
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<CheckMissionRequest> _startRequestFilter{this};
};

/// Counts task events. The current mission is judged only when one arrives, of whatever kind.
class ProgressMissionSystem final : public System {
public:
    void Init() override { UpdateInfo(); }
    void Run() override { UpdateInfo(); }

private:
    void UpdateInfo();
    void JudgeCurrentMission() const;

    Injected<SharedData> _data{this};
    Filter<TaskEvent> _filter{this};
};

} // namespace Client
