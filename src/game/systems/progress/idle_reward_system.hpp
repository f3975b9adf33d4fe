#pragma once

#include "engine/ecs/system.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/time_manager_service.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Counts the offline reward's seconds: the time away once network time is known, and then each second of play.
class IdleRewardSystem final : public System {
public:
    void Init() override;

private:
    void SecondUpdate();
    void CheckMaxTime(int64_t seconds) const;

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<TimeManagerService> _timeManagerService{this};
    bool _isNetTimeGot = false;
};

} // namespace Client
