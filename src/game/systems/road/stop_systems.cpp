/*
 * Sets up the level's stops, halts the car at them and lets it go again. SpawnStopSystem places
 * the next stop by StopCounter, and InitStopSystem then reads the same counter to give that stop
 * its stats and guards. The car systems act on distance alone and drive the car through request
 * components.
 */
#include "game/systems/road/stop_systems.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "game/components/damage.hpp"
#include "game/components/world_ui.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/systems/zombies/zombie_placing.hpp"

namespace Client {

void SpawnStopSystem::Run() {
    RuntimeData& run = *_data->RuntimeData;
    for (auto [entity, level] : _levelFilter) {
        const std::vector<StopData>& stops = _data->RideLevel().Stopes;
        // LevelLenghtM is the lead: at 0.05, a stop set for 0.30 is spawned when LevelProgress
        // reaches 0.25. At most one stop is spawned per level and pass.
        if (run.StopCounter < std::ssize(stops) &&
            stops[run.StopCounter].SpawnAtThisProgress <= run.LevelProgress + _data->BalanceData->LevelLenghtM) {
            Spawn(stops[run.StopCounter], level.Path->Spline);
            ++run.StopCounter;
        }
    }
}

void SpawnStopSystem::Spawn(const StopData& stop, const Spline& road) {
    const BalanceData& balance = *_data->BalanceData;
    // Progress is scaled to the spline first and the lead is added afterwards, so the lead is a
    // share of the spline here.
    const float place = _data->RuntimeData->LevelProgress * _data->RideLevel().LevelEndValue + balance.LevelLenghtM;
    const Vec3 point = road.PositionAt(place);
    const Vec3 heading = Direction(point, road.PositionAt(place + balance.LevelLenghtS));

    const Entity entity = _templateFactory->Spawn(stop.StopTemplate, point, LookRotation(-heading), SpawnParent());
    // The guards' point lies LevelLenghtS before the stop, on the side the car comes from.
    // InitStopSystem scatters them around it.
    entity.Set(EnemySpawnPoint{road.PositionAt(place - balance.LevelLenghtS)}).Set(StopTypeData{stop.StopType});

    const StopByStopType& views = entity.Get<StopProvider>().Views;
    // Everything is hidden first, so that only the view of this stop's type is visible and the
    // damaged views stay off.
    for (const auto& [type, view] : views) {
        view.View->SetActive(false);
        view.DamagedView->SetActive(false);
    }
    views[stop.StopType].View->SetActive(true);
    if (stop.StopType == StopType::Boss) {
        entity.Add<SpawnStopBossEvent>();
    }
}

void KillEnemiesNearStopBossSystem::Run() {
    for (auto [boss, stop] : _reqFilter) {
        for (auto [zombie, character] : _enemyFilter) {
            if (DistanceBetween(zombie, boss) <= _data->BalanceData->StopBossKillRadius) {
                // The markers are set before the event is created, so whoever handles the
                // DeathEvent finds the zombie already dead and marked as having no loot.
                zombie.Add<NotHaveLootMarker, DeadState>();
                World().NewEntity().Set(DeathEvent{zombie});
            }
        }
    }
}

void InitStopSystem::Run() {
    for (auto [entity, provider] : _filter) {
        // Spawning has already advanced the counter, so the newest stop is one before it: a
        // StopCounter of 3 means index 2. A stop must therefore be initialised before the next one
        // is spawned.
        const StopData& stop = _data->RideLevel().Stopes.at(_data->RuntimeData->StopCounter - 1);
        entity.Set(Stats::From(_data->StaticData->StopStats->Value)).Add<UpdateStateCanvasRequest>();

        auto& guards = entity.Get<EnemySpawnDataComponent>();
        ListZombies(guards, stop.StopEnemiesSpawnData);
        // AllEnemiesAmount is the bound for EnemiesForSpawn, so the two must agree.
        for (int index = 0; index < guards.AllEnemiesAmount; ++index) {
            ScatterZombies(*_factory, *_data->BalanceData, guards.EnemiesForSpawn.at(index),
                           entity.Get<EnemySpawnPoint>().Value, ObjectOf(entity));
        }

        // A boss stop gets its enemy data and BossTag but not InitedMarker here; an ordinary stop
        // is ready at once.
        if (stop.StopType == StopType::Boss) {
            entity.Set(EnemyDataComponent{stop.BossData}).Add<BossTag>();
        } else {
            entity.Add<InitedMarker>();
        }
    }
}

void CarStopEventSystem::Run() {
    for (const Entity car : _carFilter) {
        for (auto [entity, stop] : _stopFilter) {
            // Exactly at StopDistance still counts as too far; the car has to come closer than
            // that.
            if (DistanceBetween(entity, car) >= _data->BalanceData->StopDistance) {
                continue;
            }
            const bool isBoss = entity.Get<StopTypeData>().Value == StopType::Boss;
            Log::Info(FormatText("CarStopSystem {0}", isBoss));
            if (isBoss) {
                _ui->GameUI()->GameScreen->SetStateForBossHpBar(true);
            }
            _cameraService->Watch(isBoss ? CameraType::BossFight : CameraType::Stop, ObjectOf(car));
            // StopByStopMarker goes on together with the request and records that a stop halted
            // the car.
            car.Add<StopDriveRequest, StopByStopMarker>();
        }
    }
}

void CarDestroyedStopSystem::Run() {
    constexpr float kReleaseDistance = 15.0f;
    for (const Entity car : _carFilter) {
        for (auto [entity, stop] : _stopFilter) {
            // One stop within 15 units is enough to send the car on; a car farther away from them
            // all is left as it is.
            if (DistanceBetween(entity, car) < kReleaseDistance) {
                car.Add<ContinueDriveRequest>();
            }
        }
    }
}

} // namespace Client
