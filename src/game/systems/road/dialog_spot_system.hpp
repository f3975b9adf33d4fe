#pragma once

#include "engine/async/task.hpp"
#include "engine/ecs/system.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Interrupts the ride for the level's next dialog. One that is meant for another try holds back those after it.
class SpawnDialogSpotSystem final : public System {
public:
    void Run() override;

private:
    Task<> ShowDialog(DialogsData data);

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
};

} // namespace Client
