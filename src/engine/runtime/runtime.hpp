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

    /// Takes in what the player did at the window, and sends the pause notices. False once the program should end.
    bool PollWindow();

    /// While off, `Step` does everything but draw.
    void SetDrawing(bool isDrawing);

    /// In pixels; also without a window.
    void Resize(const glm::ivec2& size);

    /// These draw the present moment, whether or not drawing is on, and throw in a run without a display.
    void ShowPicture();
    Screenshot TakeScreenshot();
    void SaveScreenshot(const std::filesystem::path& file) { TakeScreenshot().Save(file); }

    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    void Draw();

    struct Facilities;
    std::unique_ptr<Facilities> _facilities;
};

} // namespace Engine
