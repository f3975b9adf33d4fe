/*
 * Builds a level on request and brings it to the point where the ride begins. Spawning tags the
 * level as current, which lets the three setup systems find it through the filter they share. The
 * last of them marks it as inited, which ends the setup and opens the way for the start request.
 * That request is then split into separate ones for the movement, the sound and the energy.
 */
#include "game/systems/flow/level_start_systems.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "game/components/driving.hpp"
#include "game/components/flow.hpp"
#include "game/components/skills.hpp"
#include "game/data/scene_data.hpp"
#include "game/services/debug_service.hpp"
#include "game/systems/zombies/zombie_placing.hpp"
#include "game/utility/collections.hpp"

namespace Client {

void SpawnLevelSystem::Run() {
    for (const Entity request : _initFilter) {
        InitWorld();
        request.Remove<SpawnLevelRequest>();
    }
    for (const Entity request : _restartFilter) {
        RestartLevel();
        request.Remove<RestartLevelRequest>();
    }
}

void SpawnLevelSystem::InitWorld() {
    const PlayerData& player = *_data->PlayerData;
    // Remembered for a restart, which goes by these and not by the player's saved place.
    _data->RuntimeData->LastLevelIdx = player.LevelIdx;
    _data->RuntimeData->LastZoneIdx = player.ZoneIdx;
    SpawnWorld(player.ZoneIdx, player.LevelIdx);
    DebugService::Log(FormatText("Create level with idx: {0}, max lvl: {1}", player.LevelIdx,
                                 Utility::LastIndex(_data->StaticData->Zones)));
}

void SpawnLevelSystem::RestartLevel() {
    PlayerData& player = *_data->PlayerData;
    ++player.LevelTry;
    // The saved place may have moved on since the last spawn. If level 3 was ridden and the save
    // now says 4, the restart goes back to 3.
    player.ZoneIdx = _data->RuntimeData->LastZoneIdx;
    player.LevelIdx = _data->RuntimeData->LastLevelIdx;
    player.KeepLevelInRange(); // Before the first ride there is no last level.
    InitWorld();
}

void SpawnLevelSystem::SpawnWorld(int zoneNum, int levelNum) {
    const Entity level =
        _templateFactory->Spawn(_data->Level(zoneNum, levelNum).Template, {}, kNoRotation, SpawnParent());
    level.Add<CurrentLevelTag>();
    // Set only now because the level's object must exist first. The level itself is spawned under
    // SpawnParent.
    _templateFactory->SetDefaultParent(&ObjectOf(level));
}

void StartInitLevelSystem::Run() {
    for (auto [entity, level] : _filter) {
        World().NewEntity().Set(SetGameStateRequest{GameStateType::Ride});

        RuntimeData& run = *_data->RuntimeData;
        run.ResetLevelData(); // The energy is the energy system's, which sets it when the car sets off.

        const float pathLength = level.Path->Spline.Length();
        // For a path of 1000, an end value of 0.8 gives a ride of 800, and a balance factor of 0.5
        // then stores 400.
        const float rideLength = pathLength * _data->RideLevel().LevelEndValue;
        run.LevelLenghtCoef = rideLength * _data->BalanceData->LevelLenghtCoef;
        Log::Info(FormatText("LevelLength: {0}|{1}|{2}", pathLength, rideLength, run.LevelLenghtCoef));

        const Color tint = _data->StaticData->DayTimeColors[_data->RideLevel().DayTimeType];
        level.MaterialColorChanger->ChangeColor(tint);
        level.Light->Color = tint;
    }
}

void SpawnEntitiesAtInitLevelSystem::Run() {
    for (auto [entity, level] : _filter) {
        ListZombies(entity.Get<EnemySpawnDataComponent>(), _data->RideLevel().EnemiesSpawnData);

        // The path needs at least two knots, since the second one gives the heading.
        const Knot& start = level.Path->Spline.Knots().at(0);
        const Vec3 heading = Direction(start.Position, level.Path->Spline.Knots().at(1).Position);
        // With up along y and a heading along z, this points along x. On a slope the product is
        // shorter than 1, so it is normalized to keep the spawn offset a true distance.
        const Vec3 right = Normalized(glm::cross(kUp, heading));
        _factory->Spawn(_data->CurrentCar().Template, start.Position + right * _data->BalanceData->CarSpawnOffset,
                        start.Rotation, SpawnParent());
    }
}

void CompleteInitLevelSystem::Run() {
    for (auto [entity, level] : _filter) {
        World().NewEntity().Add<StartLevelRequest>();
        // Takes the level out of the shared filter, so it is set up only once. This has to follow
        // the other setup systems, which would no longer find the level. The start system looks
        // for the same marker.
        entity.Add<InitedMarker>();
    }
}

void StartLevelSystem::Run() {
    if (_levelFilter.IsEmpty()) {
        return;
    }
    for (const Entity request : _filter) {
        World().NewEntity().Add<StartMovingTargetRequest>();
        request.Remove<StartLevelRequest>();
        World().NewEntity().Add<StartWorldSoundRequest>();
        World().NewEntity().Add<StartEarnEnergyRequest>();
    }
}

void StartLevelSoundSystem::Run() {
    for (const Entity request : _filter) {
        // The request is removed even though nothing plays, or one would be left over from each
        // start.
        request.Remove<StartWorldSoundRequest>();
    }
}

} // namespace Client
