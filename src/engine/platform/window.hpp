#pragma once

#include "engine/platform/screenshot.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

enum class DisplayMode {
    None,      ///< Nothing is drawn.
    Offscreen, ///< Drawn into memory, at any size; needs no display.
    Window
};

/// The surface that is drawn on, with its OpenGL ES 3.0 context, and the devices that come with it. It keeps `Screen`
/// at its size, feeds `Input`, and lends `Haptics` a motor.
class Window {
public:
    /// Throws, saying what is missing, when there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, bool isOffscreen);
    Window(const Window&) = delete;
    ~Window();

    /// Passes on what the player did, and calls `onPause` when the window is minimised or brought back. False once the
    /// program has been asked to end, by the player or by a signal.
    bool PollEvents(const std::function<void(bool isPaused)>& onPause);

    bool IsMinimised() const { return _isMinimised; }
    void Resize(const glm::ivec2& size);

    /// Binds the framebuffer that the picture goes to.
    void BeginPicture();

    /// What has been drawn since `BeginPicture`.
    Screenshot ReadPicture() const;

    /// Shows the picture; offscreen, waits until it is finished.
    void Present();

private:
    void RefitToFrame();

    struct Devices;
    std::unique_ptr<Devices> _devices;
    bool _isOffscreen;
    bool _isMinimised = false;
};

} // namespace Engine
