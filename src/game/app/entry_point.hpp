#pragma once

#include "engine/ecs/system_list.hpp"
#include "engine/scene/component.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/routine_runner.hpp"

#include <memory>

namespace Client {

class CameraService;
class TimeManagerService;

/// The composition root. When it wakes it makes the services, the entity world and the three system lists, all before
/// any object has started; from then on it runs those lists.
class EntryPoint final : public Component, public IRoutineRunner {
public:
    EntryPoint();
    ~EntryPoint() override;

    SharedData& Data() const { return *data; }
    EntityWorld& World() const { return *_ecsWorld; }
    Client::CameraService& CameraService() const;

    RoutineHandle StartRoutine(Task<> routine) override { return Engine::StartRoutine(*this, std::move(routine)); }
    void StopRoutine(RoutineHandle routine) override { Engine::StopRoutine(routine); }

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    struct Services;

    void ManualStart();
    static void SetTargetFrameRate();
    void ProvideMonoEntitiesFromScene() const;
    void StoreTimeStamp();

    Ref<SharedData> data;

    // Each of these may use those above it.
    std::unique_ptr<TimeManagerService> _timeManagerService;
    std::unique_ptr<EntityWorld> _ecsWorld;
    std::unique_ptr<Services> _services;
    std::unique_ptr<SystemList> _updateSystems;
    std::unique_ptr<SystemList> _lateUpdateSystems;
    std::unique_ptr<SystemList> _fixedUpdateSystems;

    FIELDS(data)
};

} // namespace Client
