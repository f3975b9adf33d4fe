/*
 * Hands out tokens that share one flag, and cancels by setting it and resuming the waits.
 */
#include "engine/async/cancellation.hpp"

#include "engine/async/scheduler.hpp"

#include <utility>

namespace Engine {

CancellationToken CancellationSource::Token() {
    if (!_token._isCancelled) {
        _token._isCancelled = std::make_shared<bool>(false);
    }
    return _token;
}

void CancellationSource::Cancel() {
    // Letting go of the flag first means that routines resumed below get fresh tokens.
    if (const auto isCancelled = std::exchange(_token._isCancelled, nullptr)) {
        *isCancelled = true;
        Scheduler::Get().ResumeCancelled();
    }
}

} // namespace Engine
