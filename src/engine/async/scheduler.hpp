#pragma once

#include "engine/async/task.hpp"
#include "engine/async/wait.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/object.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Names a running routine.
enum class RoutineHandle : uint64_t { None = 0 };

/// Runs the task at once, up to its first wait, and from then on with the frame loop. The routine is dropped where it
/// stands when its owner ends. An exception ends it and is logged.
RoutineHandle StartRoutine(const Object& owner, Task<> task);
void StopRoutine(RoutineHandle routine);

class Scheduler : public Facility<Scheduler> {
public:
    RoutineHandle Start(const Object& owner, Task<> task);
    void Stop(RoutineHandle handle);
    int RoutineCount() const;

    /// Continues every routine whose wait is over, once at most.
    void Resume(FramePhase phase);
    void ResumeCancelled();

    /// Notes where the running routine stands and what it waits for.
    void Park(std::coroutine_handle<> waiting, const Wait& wait);

private:
    struct Routine {
        RoutineHandle Handle;
        UntypedRef Owner; ///< Cleared when the routine is stopped or has finished.
        Task<> Work;
        std::coroutine_handle<> Next;
        const Wait* Awaited = nullptr; ///< Null while it runs.
    };

    template <class Condition>
    void ResumeIf(Condition isDue);
    void Continue(Routine& routine);

    std::vector<std::unique_ptr<Routine>> _routines;
    Routine* _running = nullptr;
    uint64_t _lastHandle = 0;
};

} // namespace Engine
