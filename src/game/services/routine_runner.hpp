#pragma once

#include "engine/async/scheduler.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Runs routines for services, for as long as the game runs.
class IRoutineRunner {
public:
    virtual RoutineHandle StartRoutine(Task<> routine) = 0;
    virtual void StopRoutine(RoutineHandle routine) = 0;

protected:
    ~IRoutineRunner() = default;
};

} // namespace Client
