#pragma once

#include "engine/runtime/runtime_options.hpp"

#include <memory>

namespace Engine {

/// One run of the engine. It owns every facility, and reads no clock: the same seed, steps and taps give the same game.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Reads every scene of `config/scenes.yaml`, with all that they name, and then enters the first. The game's
    /// component types must have been registered. A `ContentError` is thrown before anything has woken.
    void LoadScenes();

    /// One frame, `seconds` after the last.
    void Step(float seconds);

    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    struct Facilities;
    std::unique_ptr<Facilities> _facilities;
};

} // namespace Engine
