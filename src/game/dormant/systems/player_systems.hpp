#pragma once

#include "engine/ecs/filter.hpp"
#include "game/bridge/contact_providers.hpp"
#include "game/components/car.hpp"
#include "game/components/markers.hpp"
#include "game/components/motion.hpp"
#include "game/components/world_ui.hpp"
#include "game/components/zombies.hpp"
#include "game/dormant/components/characters.hpp"
#include "game/dormant/components/drops.hpp"
#include "game/dormant/components/views.hpp"
#include "game/utility/animation_tools.hpp"

namespace Client {

/// Sets up a player that is an animated character rather than a car.
class PlayerInitSystem final : public System {
public:
    void Run() override {
        for (const Entity player : _filter) {
            AnimationTools::ResetAnimator(*player.Get<AnimatorProvider>().Value);
            player.Add<InitedMarker>();
        }
    }

private:
    Filter<PlayerTagProvider, Without<InitedMarker>> _filter{this};
};

/// Takes the player's canvas requests and draws nothing, for a player without a health display.
class UpdatePlayerCanvasSystem final : public System {
public:
    void Run() override {
        for (const Entity player : _filter) {
            player.Add<Stats>().Remove<UpdateStateCanvasRequest>();
        }
    }

private:
    Filter<PlayerTagProvider, UpdateStateCanvasRequest> _filter{this};
};

// The following three select their entities, and have no rule to apply to them.

class PlayerCharacterTriggerSystem final : public System {
    Filter<PlayerTagProvider, TriggerEnterEvent, Without<CurrentCharacterState<DeadState>>> _enterFilter{this};
    Filter<PlayerTagProvider, TriggerExitEvent, Without<CurrentCharacterState<DeadState>>> _exitFilter{this};
};

class CarWheelsSystem final : public System {
    Filter<CarProvider, CarAcceleration> _filter{this};
};

class DropItemSystem final : public System {
    Filter<DropItemRequest, Without<DropItemProvider>> _requestFilter{this};
    Filter<DropItemProvider, MovingCompleteEvent> _despawnFilter{this};
    Filter<DropItemProvider, TimerDoneEvent<DropMoneyTimer>> _prepareToFlyFilter{this};
    Filter<PlayerTagProvider> _carFilter{this};
};

} // namespace Client
