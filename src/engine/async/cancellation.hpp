#pragma once

#include <memory>

namespace Engine {

/// Lets a wait know that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _isCancelled && *_isCancelled; }

private:
    friend class CancellationSource;

    std::shared_ptr<bool> _isCancelled;
};

class CancellationSource {
public:
    CancellationToken Token();

    /// Routines waiting on a token of this source go on before this returns, so their clean-up comes before whatever
    /// the caller starts next. Tokens taken afterwards are fresh.
    void Cancel();

private:
    CancellationToken _token;
};

} // namespace Engine
