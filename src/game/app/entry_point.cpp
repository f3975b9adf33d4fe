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

/// In the order they are made.
struct EntryPoint::Services {
    Services(SharedData& data, IRoutineRunner& runner, EntityWorld& world)
        : Audio(data), Vibration(data), Analytic(data), Pools(data), SlowMotion(runner), Clean(Pools), Cameras(runner),
          Factory(world, Pools, Clean), Vfx(data, Factory), Ui(data, Factory, Audio, world), Cleaner(world),
          WorldText(data, Factory, Ui) {}

    AudioService Audio;
    VibrationService Vibration;
    DebugService Debug;
    AnalyticService Analytic;
    PoolService Pools;
    SlowMotionService SlowMotion;
    CleanService Clean;
    Client::CameraService Cameras;
    TemplateFactory Factory;
    VfxService Vfx;
    UiProvider Ui;
    GameCleaner Cleaner;
    WorldTextService WorldText;
};

namespace {

void RunIfMade(const std::unique_ptr<SystemList>& list) {
    if (list) {
        list->Run();
    }
}

} // namespace

EntryPoint::EntryPoint() = default;
EntryPoint::~EntryPoint() = default;

CameraService& EntryPoint::CameraService() const {
    return _services->Cameras;
}

void EntryPoint::OnWake() {
    data->ManualStart();
    _timeManagerService = std::make_unique<TimeManagerService>(*data, *this);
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

    _services = std::make_unique<Services>(*data, *this, *_ecsWorld);
    Services& services = *_services;
    dependencies.UiProvider = &services.Ui;
    dependencies.GameCleaner = &services.Cleaner;

    SetTargetFrameRate();
    ProvideMonoEntitiesFromScene();

    AddFrameSystems(*_updateSystems, *_ecsWorld);
    _updateSystems
        ->Inject(*this, *data, services.Ui, services.SlowMotion, services.Analytic, services.Cameras,
                 services.Vibration, services.Vfx, services.WorldText, services.Debug, services.Factory, services.Audio,
                 *_timeManagerService)
        .Init();

    _lateUpdateSystems->Init();

    AddPhysicsStepSystems(*_fixedUpdateSystems);
    _fixedUpdateSystems
        ->Inject(services.Ui, *data, services.Factory, services.Vfx, services.Audio, services.Cameras,
                 services.Analytic)
        .Init();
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
    _updateSystems.reset();
    _lateUpdateSystems.reset();
    _fixedUpdateSystems.reset();
    _services.reset();
    _ecsWorld.reset();
}

} // namespace Client
