#pragma once

namespace Testing {

/// How many seeds a long test plays. Under the sanitizers, which are ten times slower, that is one.
constexpr int Repeats([[maybe_unused]] int wanted) {
#ifdef __SANITIZE_ADDRESS__
    return 1;
#else
    return wanted;
#endif
}

} // namespace Testing
