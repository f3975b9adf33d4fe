/*
 * Builds the engine's facilities, runs one frame at a time through them in a fixed order, and
 * tears them down. `Step` takes input first, then physics, frame callbacks, tweens and animation,
 * then the camera rig, and draws last, so the picture shows what the frame has settled on. `Draw`
 * is shared by the shown picture and the screenshot. Facilities are reached both through
 * `_facilities` and through their own static access, so one `Facilities` must exist before
 * components are registered or content is loaded.
 */
#include "engine/runtime/runtime.hpp"

#include "engine/animation/animated_properties.hpp"
#include "engine/animation/animators.hpp"
#include "engine/async/scheduler.hpp"
#include "engine/async/tween.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/content.hpp"
#include "engine/content/localization.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/singletons.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/ad_card.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/local_ads.hpp"
#include "engine/platform/local_analytics.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/spline.hpp"
#include "engine/widgets/debug_console.hpp"
#include "engine/widgets/widget_components.hpp"
#include "engine/widgets/widget_renderer.hpp"
#include "engine/widgets/widgets.hpp"

namespace Engine {

/// In the order they are made: each may use those above it, also while it ends.
struct Runtime::Facilities {
    // The body runs after all the members below are built, so none of them finds these two values
    // in `App` during its own construction.
    explicit Facilities(const RuntimeOptions& options) : Options(options) {
        App.DataFolder = options.DataFolder;
        App.TimeUrl = options.TimeUrl;
    }

    struct NamedLayers : Layers {
        NamedLayers() { SetNames(*Content::Load<std::vector<std::string>>("config/layers.yaml")); }
    };

    // The window is declared first and so outlives both renderers when this is destroyed.
    struct Graphics {
        explicit Graphics(const RuntimeOptions& options)
            : Surface(options.Title, options.Display == DisplayMode::Offscreen) {}

        Window Surface;
        Renderer World;
        WidgetRenderer Canvases;
    };

    // Has to stay the first member, because the initialisers below read it.
    RuntimeOptions Options;
    Log Lines{Options.LogSink};
    Time Clock;
    Random Dice{Options.Seed};
    Culture Numbers{Options.Marks};
    Screen Picture;
    Application App;
    Input Controls;
    Haptics Vibration;
    std::unique_ptr<Graphics> Display =
        Options.Display == DisplayMode::None ? nullptr : std::make_unique<Graphics>(Options);
    bool IsDrawing = true;
    RenderWorld Visuals;
    AudioOutput Speakers{Options.Audio};
    LocalAnalytics Analytics{Options.DataFolder};
    LocalAds Ads;

    ComponentTypes Types;
    AnimatedProperties Properties;
    Content Library{Options.ContentFolder};
    // Its constructor loads a file through `Content`, so it must come after `Library`; the same
    // holds for `Strings`.
    NamedLayers ObjectLayers;
    Localization Strings{Options.Locale, *Content::Load<StringTables>("text/strings.yaml")};

    Widgets Interface;
    DebugConsole Console;
    Animators Animation;
    Physics Bodies;

    Singletons GameSingletons;
    Scheduler Routines;
    Tweens Tweening;
    Scenes Stage;
};

Runtime::Runtime(const RuntimeOptions& options) : _facilities(std::make_unique<Facilities>(options)) {
    // Registration writes into the `ComponentTypes` facility and so needs `_facilities` complete.
    // A type registered later under the same name replaces the one entered here.
    ComponentTypes::Register<SplinePath>();
    RegisterRenderComponents();
    RegisterWidgetComponents();
    RegisterAnimationComponents();
    RegisterPhysicsComponents();
    ComponentTypes::Register<AudioSource, AdCard>();
}

Runtime::~Runtime() {
    // Scenes are unloaded while every facility is still alive, before the destruction of the
    // members begins.
    _facilities->Stage.UnloadEverything();
}

void Runtime::LoadScenes() {
    const Asset<Scenes::Catalogue> catalogue = Content::Load<Scenes::Catalogue>("config/scenes.yaml");
    // Checked before `Stage` is touched, as `begin()` below needs at least one entry.
    if (catalogue->Count() == 0) {
        throw ContentError("config/scenes.yaml:1: there is no scene to start in");
    }
    _facilities->Library.ForgetDocuments();
    _facilities->Stage.SetCatalogue(*catalogue);
    _facilities->Stage.LoadNow(catalogue->begin()->first);
}

void Runtime::Step(float seconds) {
    Facilities& engine = *_facilities;

    engine.Interface.DispatchPointer(Input::Get().PointerEvents());
    // Guarded, so that an exception in the console does not cost the rest of the frame.
    RunGuarded([&] { engine.Console.Update(Input::Get().PointerEvents(), Input::WasKeyPressed(Key::F1)); });

    // Time moves before any routine or component callback of this frame runs, so they all work
    // with the new time.
    engine.Clock.Advance(seconds);
    engine.Routines.Resume(FramePhase::Start);
    engine.Stage.StartPending();

    // May run several times in a frame or not at all. The component callbacks sit between
    // `BeginStep` and `FinishStep`.
    while (engine.Clock.NextPhysicsStep()) {
        engine.Bodies.BeginStep();
        engine.Stage.CallPhysicsStep();
        engine.Bodies.FinishStep();
    }
    engine.Bodies.Interpolate();

    engine.Stage.CallFrame();
    engine.Routines.Resume(FramePhase::AfterFrameCallbacks);
    // A second round, for components that came in through the frame callbacks or routines just
    // run; they start before the late callbacks.
    engine.Stage.StartPending();
    engine.Tweening.Update();
    engine.Animation.Advance();
    engine.Stage.CallLateFrame();

    // The rig follows after the late callbacks, or the camera would trail whatever those still
    // move.
    engine.Visuals.Rig.Update();
    // Without a display, with drawing off or with the window minimised, only the picture is left
    // out; the frame is still finished below.
    if (engine.Display && engine.IsDrawing && !engine.Display->Surface.IsMinimised()) {
        RunGuarded([&] { ShowPicture(); });
    }

    engine.Routines.Resume(FramePhase::End);
    engine.Stage.FinishFrame();
    engine.Speakers.FinishFrame();
    // Input is closed last, after everything above has had its chance to read it.
    engine.Controls.FinishFrame();
}

void Runtime::Draw() {
    // `Step` tests for a display beforehand, so this meets direct calls of `ShowPicture` and
    // `TakeScreenshot`.
    if (!_facilities->Display) {
        throw std::logic_error("A run without a display has no picture.");
    }
    Facilities::Graphics& graphics = *_facilities->Display;
    const std::optional<View> view = Renderer::MainView();
    // With no main view nothing is posed, but both renderers are still called and get the empty
    // view.
    if (view) {
        Animators::PoseWithin(view->Position, view->FarClip);
    }
    graphics.Surface.BeginPicture();
    graphics.World.Draw(view);
    graphics.Canvases.Draw(view);
}

bool Runtime::PollWindow() {
    const auto& display = _facilities->Display;
    // Without a display this is true at once, so such a run does not end from here.
    return !display || display->Surface.PollEvents([this](bool isPaused) { NotifyPause(isPaused); });
}

void Runtime::SetDrawing(bool isDrawing) {
    _facilities->IsDrawing = isDrawing;
}

void Runtime::Resize(const glm::ivec2& size) {
    Screen::SetSize(size);
    if (_facilities->Display) {
        // The window gets the size that `Screen` now holds, not the argument itself.
        _facilities->Display->Surface.Resize(Screen::Size());
    }
}

void Runtime::ShowPicture() {
    Draw();
    _facilities->Display->Surface.Present();
}

Screenshot Runtime::TakeScreenshot() {
    Draw();
    // Reads the picture just drawn without presenting it.
    return _facilities->Display->Surface.ReadPicture();
}

void Runtime::NotifyPause(bool isPaused) {
    _facilities->Speakers.SetPaused(isPaused);
    _facilities->Stage.CallPause(isPaused);
}

void Runtime::NotifyQuit() {
    _facilities->Stage.CallQuit();
}

} // namespace Engine
