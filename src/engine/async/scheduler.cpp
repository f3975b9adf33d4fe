/*
 * Keeps the started routines and resumes those whose wait is over. A routine runs until Park notes
 * its innermost coroutine and its wait, and Resume later continues from there. Clearing the owner
 * marks a routine as ended, and the entry itself goes at the end of Resume.
 */
#include "engine/async/scheduler.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace Engine {

RoutineHandle StartRoutine(const Object& owner, Task<> task) {
    return Scheduler::Get().Start(owner, std::move(task));
}

void StopRoutine(RoutineHandle routine) {
    Scheduler::Get().Stop(routine);
}

RoutineHandle Scheduler::Start(const Object& owner, Task<> task) {
    const RoutineHandle handle{++_lastHandle};
    // This only fetches the handle to resume first; the no-op awaiter hands control back to
    // Continue when the task ends.
    const std::coroutine_handle<> beginning = task.await_suspend(std::noop_coroutine());
    Continue(*_routines.emplace_back(new Routine{handle, UntypedRef{&owner}, std::move(task), beginning}));
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    for (const auto& routine : _routines) {
        if (routine->Handle == handle) {
            // Only marked, not destroyed, so a routine can stop itself while its coroutine is
            // still running.
            routine->Owner = {};
        }
    }
}

int Scheduler::RoutineCount() const {
    return static_cast<int>(std::ranges::count_if(_routines, [](const auto& routine) { return bool{routine->Owner}; }));
}

void Scheduler::Park(std::coroutine_handle<> waiting, const Wait& wait) {
    _running->Next = waiting;
    _running->Awaited = &wait;
}

void Scheduler::Continue(Routine& routine) {
    // Routines can nest, as one may start or cancel others while it runs, so the outer one is
    // restored afterwards.
    Routine* const outer = std::exchange(_running, &routine);
    routine.Awaited = nullptr;
    routine.Next.resume();
    _running = outer;
    if (routine.Work.await_ready()) {
        routine.Owner = {};
        RunGuarded([&routine] { routine.Work.await_resume(); });
    }
}

template <class Condition>
void Scheduler::ResumeIf(Condition isDue) {
    // Routines added meanwhile are left for a later pass. Indexing survives growth of the list,
    // and the reference holds because each routine has its own allocation.
    for (size_t index = 0, count = _routines.size(); index < count; ++index) {
        Routine& routine = *_routines[index];
        try {
            if (routine.Owner && routine.Awaited && isDue(*routine.Awaited)) {
                Continue(routine);
            }
        } catch (const std::exception& error) { // Thrown by the condition of a wait.
            routine.Owner = {};
            Log::Error(error.what());
        }
    }
}

void Scheduler::Resume(FramePhase phase) {
    ResumeIf([phase](const Wait& wait) { return wait.IsOverAt(phase); });
    std::erase_if(_routines, [](const auto& routine) { return !routine->Owner; });
}

void Scheduler::ResumeCancelled() {
    ResumeIf([](const Wait& wait) { return wait.IsCancelled(); });
}

} // namespace Engine
