/*
 * Builds the running game when the component wakes, then drives it from the engine's callbacks.
 * OnWake starts the shared data first, makes the time service from it, and goes on to the world,
 * the other services, the scene's entities and then the systems. The physics step, frame and late
 * frame callbacks run one list each, until OnDestroy drops the lists and the world.
 */
#include "game/app/entry_point.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/system_order.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/services/analytic_service.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/camera_service.hpp"
#include "game/services/debug_service.hpp"
#include "game/services/game_cleaner.hpp"
#include "game/services/slow_motion_service.hpp"
#include "game/services/time_manager_service.hpp"
#include "game/services/vfx_service.hpp"
#include "game/services/vibration_service.hpp"
#include "game/services/world_text_service.hpp"

namespace Client {

namespace {

// A list is null before OnWake has made it and after OnDestroy, and the callback does nothing
// then.
void RunIfMade(const std::unique_ptr<SystemList>& list) {
    if (list) {
        list->Run();
    }
}

} // namespace

// Both are defined here because the unique_ptr members need complete service types to delete what
// they hold.
EntryPoint::EntryPoint() = default;
EntryPoint::~EntryPoint() = default;

void EntryPoint::OnWake() {
    data->ManualStart();
    _timeManagerService = std::make_unique<TimeManagerService>(*data, *this);
    // Follows the making of the time service, because StoreTimeStamp uses that service without a
    // null check.
    data->Saving.Add(this, &EntryPoint::StoreTimeStamp);
    ManualStart();
}

void EntryPoint::ManualStart() {
    DependenciesSingleton& dependencies = DependenciesSingleton::Instance();
    dependencies.RegisterEntryPoint(this);

    _ecsWorld = std::make_unique<EntityWorld>();
    _updateSystems = std::make_unique<SystemList>(*_ecsWorld, " - UPDATE");
    _lateUpdateSystems = std::make_unique<SystemList>(*_ecsWorld, " - LATE UPDATE");
    _fixedUpdateSystems = std::make_unique<SystemList>(*_ecsWorld, " - FIXED UPDATE");

    // The world has to exist by now: the template factory, the UI provider and the game cleaner
    // are built on it.
    MakeServices();
    dependencies.UiProvider = _uiProvider.get();
    dependencies.GameCleaner = _gameCleaner.get();

    SetTargetFrameRate();
    // Done before the systems are initialised, so that they find the scene's entities already in
    // the world.
    ProvideMonoEntitiesFromScene();

    // Systems are added, injected and then initialised, in that order. CheatSystem, for one, uses
    // its debug service in Init.
    AddFrameSystems(*_updateSystems, *_ecsWorld);
    _updateSystems
        ->Inject(*this, *data, *_uiProvider, *_slowMotionService, *_analyticService, *_cameraService,
                 *_vibrationService, *_vfxService, *_worldTextService, *_debugService, *_templateFactory,
                 *_audioService, *_timeManagerService)
        .Init();

    _lateUpdateSystems->Init();

    AddPhysicsStepSystems(*_fixedUpdateSystems);
    _fixedUpdateSystems
        ->Inject(*_uiProvider, *data, *_templateFactory, *_vfxService, *_audioService, *_cameraService,
                 *_analyticService)
        .Init();
}

// The order follows the constructor arguments, which are dereferenced on the spot: the pool
// service, then the clean service, then the template factory, then the services built on that.
// Moving one above what it takes would dereference a null pointer.
void EntryPoint::MakeServices() {
    _audioService = std::make_unique<AudioService>(*data);
    _vibrationService = std::make_unique<VibrationService>(*data);
    _debugService = std::make_unique<DebugService>();
    _analyticService = std::make_unique<AnalyticService>(*data);
    _poolService = std::make_unique<PoolService>(*data);
    _slowMotionService = std::make_unique<SlowMotionService>(*this);
    _cleanService = std::make_unique<CleanService>(*_poolService);
    _cameraService = std::make_unique<Client::CameraService>(*this);
    _templateFactory = std::make_unique<TemplateFactory>(*_ecsWorld, *_poolService, *_cleanService);
    _vfxService = std::make_unique<VfxService>(*data, *_templateFactory);
    _uiProvider = std::make_unique<UiProvider>(*data, *_templateFactory, *_audioService, *_ecsWorld);
    _gameCleaner = std::make_unique<GameCleaner>(*_ecsWorld);
    _worldTextService = std::make_unique<WorldTextService>(*data, *_templateFactory, *_uiProvider);
}

void EntryPoint::SetTargetFrameRate() {
    constexpr int kFramesPerSecond = 60;
    Application::Get().TargetFrameRate = kFramesPerSecond;
    Application::Get().KeepsScreenAwake = true;
}

void EntryPoint::ProvideMonoEntitiesFromScene() const {
    for (MonoEntity* bridge : Scenes::FindAll<MonoEntity>(Search::IncludeInactive)) {
        // Parked copies get their entity when they are spawned; with one now, systems would take them for being in
        // play.
        if (!bridge->Owner().FindInParents<PoolObject>()) {
            bridge->Provide(_ecsWorld->NewEntity());
        }
    }
}

void EntryPoint::StoreTimeStamp() {
    PlayerData& player = *data->PlayerData;
    // Both flags are needed; if either is missing, no new time is stored.
    if (_timeManagerService->IsNetTimeGot && player.IsTimerGot) {
        _timeManagerService->SaveWithNetTime(player.IdleRewardTimeKey, {});
    }
}

void EntryPoint::OnPhysicsStep() {
    RunIfMade(_fixedUpdateSystems);
}

void EntryPoint::OnFrame() {
    RunIfMade(_updateSystems);
}

void EntryPoint::OnLateFrame() {
    RunIfMade(_lateUpdateSystems);
}

void EntryPoint::OnDestroy() {
    // The lists were made with a reference to the world, so they go before it.
    _updateSystems.reset();
    _lateUpdateSystems.reset();
    _fixedUpdateSystems.reset();
    _ecsWorld.reset();
}

} // namespace Client
