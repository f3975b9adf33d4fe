#include "engine/platform/window.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/window_size.hpp"
#include "engine/render/gl.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// About two seconds of frames: desktops tell the window's frame within a few.
constexpr int kFrameLooks = 120;

/// In the order of `Key`.
constexpr std::array<SDL_Keycode, static_cast<size_t>(Key::Count)> kKeyCodes{
    SDLK_1, SDLK_2, SDLK_3, SDLK_i, SDLK_j,  SDLK_l,      SDLK_m,
    SDLK_n, SDLK_r, SDLK_t, SDLK_u, SDLK_F1, SDLK_LSHIFT, SDLK_RSHIFT};

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

class VideoLibrary {
public:
    explicit VideoLibrary(bool isOffscreen) {
        if (isOffscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display to open a window on");
        }
        // Left to choose, the library falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if ((driver == "offscreen" || driver == "dummy") && (!wanted || !*wanted)) {
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?).");
        }
    }
    VideoLibrary(const VideoLibrary&) = delete;
    ~VideoLibrary() { SDL_Quit(); }
};

struct Area {
    glm::ivec2 Corner;
    glm::ivec2 Size;
};

/// Of the first display, less the panels and docks of the desktop; in points.
Area UsableArea() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) {
        return {{}, Screen::kFirstSize};
    }
    return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

struct Frame {
    glm::ivec2 TopLeft{0};
    glm::ivec2 BottomRight{0};

    glm::ivec2 Size() const { return TopLeft + BottomRight; }
};

/// What the desktop puts around the window; nothing until it has told, which it does some time after the window shows.
Frame FrameOf(SDL_Window& window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(&window, &frame.TopLeft.y, &frame.TopLeft.x, &frame.BottomRight.y,
                                 &frame.BottomRight.x) != 0) {
        return {};
    }
    return frame;
}

/// Makes the window as large as it can be with its frame on the usable area, and centres it there.
glm::ivec2 PlaceWindow(SDL_Window& window) {
    const Area usable = UsableArea();
    const Frame frame = FrameOf(window);
    const glm::ivec2 size = FirstWindowSize(usable.Size, frame.Size());
    SDL_SetWindowSize(&window, size.x, size.y);
    const glm::ivec2 corner = usable.Corner + glm::max((usable.Size - size - frame.Size()) / 2, 0) + frame.TopLeft;
    SDL_SetWindowPosition(&window, corner.x, corner.y);
    return size;
}

Owned<SDL_Window> OpenWindow(const std::string& title, bool isOffscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = isOffscreen ? glm::ivec2{1} : FirstWindowSize(UsableArea().Size);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Fail("A window with OpenGL ES 3.0 cannot be opened");
    }
    return {window, SDL_DestroyWindow};
}

Owned<void> CreateContext(SDL_Window& window) {
    const SDL_GLContext context = SDL_GL_CreateContext(&window);
    if (!context) {
        Fail("The graphics driver does not offer OpenGL ES 3.0");
    }
    SDL_GL_SetSwapInterval(0); // The program keeps its own pace, whatever the display's rate.
    return {context, SDL_GL_DeleteContext};
}

Owned<SDL_Haptic> OpenMotor() {
    Owned<SDL_Haptic> motor{nullptr, SDL_HapticClose};
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        motor.reset(SDL_HapticOpen(0));
    }
    if (!motor || SDL_HapticRumbleInit(motor.get()) != 0) {
        Log::Info("There is no device that rumbles; playing without vibration.");
        motor.reset();
    }
    return motor;
}

void SendKey(const SDL_KeyboardEvent& event) {
    if (const auto* code = std::ranges::find(kKeyCodes, event.keysym.sym); code != kKeyCodes.end()) {
        Input::Get().SendKey(static_cast<Key>(code - kKeyCodes.begin()), event.state == SDL_PRESSED);
    }
}

/// The library counts from the top left, in points that may be larger than pixels.
void SendPointer(SDL_Window& window, PointerEvent::Kind kind, int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    const Vec2 share = (Vec2{x, y} + 0.5f) / Vec2{glm::max(points, 1)};
    Input::Get().SendPointer({kind, Vec2{share.x, 1.0f - share.y} * Vec2{Screen::Size()}});
}

/// Full screen takes the desktop's resolution as it is, so that switching is quick and the picture stays sharp.
void ToggleFullScreen(SDL_Window& window) {
    const bool isFullScreen = SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(&window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(fmt::format("The window cannot switch to full screen ({}).", SDL_GetError()));
    }
}

void MeasureScreen(SDL_Window& window) {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(&window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
}

} // namespace

struct Window::Devices {
    Devices(const std::string& title, bool isOffscreen) : Library(isOffscreen), Frame(OpenWindow(title, isOffscreen)) {}

    VideoLibrary Library;
    Owned<SDL_Window> Frame;
    Owned<void> Context = CreateContext(*Frame);
    Owned<SDL_Haptic> Motor{nullptr, SDL_HapticClose};
    std::optional<Gl::RenderTarget> OffscreenPicture;

    /// The window's first size, and how many more times to look whether the desktop has told the frame's size.
    glm::ivec2 PlacedSize{0};
    int FrameLooks = 0;
};

Window::Window(const std::string& title, bool isOffscreen)
    : _devices(std::make_unique<Devices>(title, isOffscreen)), _isOffscreen(isOffscreen) {
    if (isOffscreen) {
        return;
    }
    _devices->PlacedSize = PlaceWindow(*_devices->Frame);
    _devices->FrameLooks = kFrameLooks;
    MeasureScreen(*_devices->Frame);
    SDL_StopTextInput();
    _devices->Motor = OpenMotor();
    if (SDL_Haptic* motor = _devices->Motor.get()) {
        Haptics::Get().Motor = [motor](const Rumble& rumble) {
            SDL_HapticRumblePlay(motor, rumble.Strength, static_cast<Uint32>(rumble.Seconds * 1000.0f));
        };
    }
}

Window::~Window() {
    if (_devices->Motor) {
        Haptics::Get().Motor = nullptr;
    }
}

bool Window::PollEvents(const std::function<void(bool)>& onPause) {
    using Kind = PointerEvent::Kind;
    SDL_Window& frame = *_devices->Frame;
    const auto setMinimised = [&](bool isMinimised) {
        if (std::exchange(_isMinimised, isMinimised) != isMinimised) {
            onPause(isMinimised);
        }
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return false;
        case SDL_APP_WILLENTERBACKGROUND: setMinimised(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setMinimised(false); break;
        case SDL_WINDOWEVENT: setMinimised(SDL_GetWindowFlags(&frame) & SDL_WINDOW_MINIMIZED); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                ToggleFullScreen(frame);
            }
            SendKey(event.key);
            break;
        case SDL_KEYUP: SendKey(event.key); break;
        case SDL_MOUSEMOTION: SendPointer(frame, Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Kind kind = event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release;
                SendPointer(frame, kind, event.button.x, event.button.y);
            }
            break;
        default: break;
        }
    }
    if (!_isOffscreen) {
        RefitToFrame();
        MeasureScreen(frame);
    }
    // Neither call does anything when the screen saver is already as asked.
    Application::Get().KeepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    return true;
}

/// Once the frame's size is known, the window shrinks so that the frame fits too, unless it has been resized already.
void Window::RefitToFrame() {
    Devices& devices = *_devices;
    if (devices.FrameLooks == 0) {
        return;
    }
    --devices.FrameLooks;
    SDL_Window& window = *devices.Frame;
    if (FrameOf(window).Size() != glm::ivec2{0}) {
        devices.FrameLooks = 0;
        glm::ivec2 size;
        SDL_GetWindowSize(&window, &size.x, &size.y);
        if (size == devices.PlacedSize && !(SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN)) {
            devices.PlacedSize = PlaceWindow(window);
        }
    }
}

void Window::Resize(const glm::ivec2& size) {
    if (!_isOffscreen) {
        SDL_SetWindowSize(_devices->Frame.get(), size.x, size.y);
    }
}

void Window::BeginPicture() {
    std::optional<Gl::RenderTarget>& picture = _devices->OffscreenPicture;
    if (_isOffscreen && (!picture || picture->Size() != Screen::Size())) {
        picture.emplace(Screen::Size(), 0, GL_RGBA8);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture ? picture->Id() : 0);
}

Screenshot Window::ReadPicture() const {
    const glm::ivec2 size = Screen::Size();
    Screenshot shot{size, std::vector<glm::u8vec4>(static_cast<size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
    return shot;
}

void Window::Present() {
    _isOffscreen ? glFinish() : SDL_GL_SwapWindow(_devices->Frame.get());
}

} // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables for good. Once it is unloaded they would be reported as leaks, under no name
// that a suppression could match, so with the leak checker libraries stay loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// A real window talks to the desktop's message bus, whose library does not free its state.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
#endif
