/*
 * Keeps the shared data, the services, the entity world and the system lists in one scene
 * component, and gives others access to some of them. OnWake fills the pointers, so the accessors
 * that dereference them are for use after it, and World must not be called once OnDestroy has run.
 * As a routine runner it also starts and stops routines through the engine.
 */
#pragma once

#include "engine/ecs/system_list.hpp"
#include "engine/scene/component.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/routine_runner.hpp"

#include <memory>

namespace Client {

// Named but not defined: the unique_ptr members need no more here, as long as the constructor and
// destructor stay in the source file.
class AnalyticService;
class AudioService;
class CameraService;
class CleanService;
class DebugService;
class GameCleaner;
class PoolService;
class SlowMotionService;
class TemplateFactory;
class TimeManagerService;
class UiProvider;
class VfxService;
class VibrationService;
class WorldTextService;

/// The composition root. When it wakes it makes the services, the entity world and the three system lists, all before
/// any object has started; from then on it runs those lists.
class EntryPoint final : public Component, public IRoutineRunner {
public:
    EntryPoint();
    ~EntryPoint() override;

    SharedData& Data() const { return *data; }
    EntityWorld& World() const { return *_ecsWorld; }
    // The type is written with its namespace because this method has the same name and hides it
    // inside the class.
    Client::CameraService& CameraService() const { return *_cameraService; }

    // The prefix picks the engine's free function; without it, the name would find this method
    // instead.
    RoutineHandle StartRoutine(Task<> routine) override { return Engine::StartRoutine(*this, std::move(routine)); }
    void StopRoutine(RoutineHandle routine) override { Engine::StopRoutine(routine); }

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void ManualStart();
    void MakeServices();
    static void SetTargetFrameRate();
    void ProvideMonoEntitiesFromScene() const;
    void StoreTimeStamp();

    // The class does not assign it, and OnWake dereferences it at once, so it must be set by then.
    Ref<SharedData> data;

    // Each of these may use those above it.
    std::unique_ptr<TimeManagerService> _timeManagerService;
    std::unique_ptr<EntityWorld> _ecsWorld;
    std::unique_ptr<AudioService> _audioService;
    std::unique_ptr<VibrationService> _vibrationService;
    std::unique_ptr<DebugService> _debugService;
    std::unique_ptr<AnalyticService> _analyticService;
    std::unique_ptr<PoolService> _poolService;
    std::unique_ptr<SlowMotionService> _slowMotionService;
    std::unique_ptr<CleanService> _cleanService;
    std::unique_ptr<Client::CameraService> _cameraService;
    std::unique_ptr<TemplateFactory> _templateFactory;
    std::unique_ptr<VfxService> _vfxService;
    std::unique_ptr<UiProvider> _uiProvider;
    std::unique_ptr<GameCleaner> _gameCleaner;
    std::unique_ptr<WorldTextService> _worldTextService;
    // Declared last, so even without OnDestroy the lists are destroyed before the services and the
    // world they work with.
    std::unique_ptr<SystemList> _updateSystems;
    std::unique_ptr<SystemList> _lateUpdateSystems;
    std::unique_ptr<SystemList> _fixedUpdateSystems;

    FIELDS(data)
};

} // namespace Client
