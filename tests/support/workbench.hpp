#pragma once

#include "engine/content/content.hpp"
#include "engine/ecs/system_list.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/game_components.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/routine_runner.hpp"
#include "support/on_ground.hpp"

namespace Testing {

using namespace Client;

/// Pieces of the game without the game: the engine, ground, a world, a list for the systems under test, and a small
/// catalogue of its own, so that no test here depends on the shipped balance.
class Workbench : public OnGround, public IRoutineRunner {
protected:
    Workbench() : Shared(StartData()) { Systems.Inject(Shared); }

    /// A fresh start of the data, on whatever save file there is.
    SharedData& StartData() {
        RegisterGameComponents();
        SharedData& data = Run.Place(kCatalogue).GetComponent<SharedData>();
        data.ManualStart();
        return data;
    }

    template <class... Ts>
    void Use() {
        Systems.Add<Ts...>().Init();
    }

    /// Places the object that this YAML describes and makes it an entity.
    Entity Spawn(const std::string& yaml) {
        SceneObject& object = Run.Place(yaml);
        object.AddComponent<SceneObjectMonoProvider>();
        const Entity entity = World.NewEntity();
        object.AddComponent<MonoEntity>().Provide(entity);
        return entity;
    }

    template <class T>
    T& Place(const std::string& yaml) {
        return Run.Place(yaml).GetComponent<T>();
    }

    /// Frames, each followed by a run of the systems.
    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Run.Step();
            Systems.Run();
        }
    }

    template <class... Terms>
    int Count() {
        return Filter<Terms...>{World}.Count();
    }

    RoutineHandle StartRoutine(Task<> routine) override { return Engine::StartRoutine(World, std::move(routine)); }
    void StopRoutine(RoutineHandle routine) override { Engine::StopRoutine(routine); }

    SharedData& Shared;
    EntityWorld World;
    SystemList Systems{World, "Workbench"};

private:
    static constexpr const char* kCatalogue = R"(
SharedData:
  PlayerData: {LoosesAmount: 0}
  AudioData: {MusicMixer: {AudioVolume: 0}, EffectsMixer: {AudioVolume: 0}}
  BalanceData: {StartMoney: 50}
  StaticData:
    TemplateData: {EmptyTemplate: {Name: Empty}}
    Zones: [{Levels: [{Id: 0}, {Id: 1}, {Id: 2}]}, {Levels: [{Id: 3}, {Id: 4}]}]
    AllUpgrades:
      - {UpgradeType: Health, MaxLevel: 4, Price: {MinValue: 50, MaxValue: 250, MaxLevel: 4}}
      - {UpgradeType: SpeedUpMachineGun, MaxLevel: 3, StatModifierType: PercentAddition,
         StatModifierValue: {GrowthType: Custom, IsRounding: false, CustomValues: [0, 0.5, 1]}}
    AllCars: [{Id: car}]
    Missions: [{Id: 0}, {Id: 1, MissionRewardType: CarUpgrade, RewardCarUpgrade: Health}]
    IdleRewardsData: {Rewards: [{MaxMinutes: 0}, {MaxMinutes: 1}, {MaxMinutes: 2}]}
    TutorDependenceByStep:
      {SkillUse: false, LeaveLevel: false, GoToGarage: true, BuyFlamethrower: true, UpgradeAttack: true,
       EndUpgradeTutorial: false, GoToMap: true, GoToLevel: false, GoToMission: true, GetRewardForFirstMission: false}
    GroundTag: Ground
    RaycastMask: [Blocks])";
};

inline auto IsAt(const Vec3& point) {
    return IsNearPoint(point, 1e-3f);
}

} // namespace Testing
