#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/timers.hpp"

namespace Client {

/// Holds components back on a buffer entity until the timer of this kind, beside the request, runs out.
template <class Kind>
struct CreateEntityWithComponentsAtTimerDoneRequest {
    Entity BufferEntity;
    bool IsHaveTargetEntity = false; ///< Otherwise they go onto a new entity.
    Entity TargetEntity;
};

/// The request stays, but acts only once: its buffer ends with the move.
template <class Kind>
class CreateEntityWithComponentsAtTimerDoneSystem final : public System {
public:
    void Run() override {
        for (auto [entity, request] : _filter) {
            if (const Entity buffer = request.BufferEntity; buffer.IsAlive()) {
                buffer.MoveTo(request.IsHaveTargetEntity ? request.TargetEntity : World().NewEntity());
            }
        }
    }

private:
    Filter<CreateEntityWithComponentsAtTimerDoneRequest<Kind>, TimerDoneEvent<Kind>> _filter{this};
};

} // namespace Client
