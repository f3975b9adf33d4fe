/*
 * Carries a loot spot from its appearance beside the road to its end. A spot is spawned ahead of
 * the car and initialised, and the player is asked about it when the car comes near. While its
 * TimerToLoot runs, one system sends enemies and another pays out in steps; when the timer is
 * done, the screens close and the car drives on. The systems share the spot's counters in
 * RuntimeData and pass spots along through markers and timers on the entity.
 */
#include "game/systems/road/loot_spot_systems.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/components/ledger.hpp"
#include "game/data/scene_data.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/screens/ride/loot_spot_screen.hpp"
#include "game/systems/zombies/zombie_placing.hpp"

namespace Client {

void SpawnLootSpotSystem::Run() {
    constexpr float kLead = 0.03f; // Shares of the path ahead of the car.
    constexpr float kHeadingLead = 0.04f;
    constexpr float kLeftOfTheLine = 0.5f;

    RuntimeData& run = *_data->RuntimeData;
    for (auto [entity, level] : _levelFilter) {
        const std::vector<LootSpotData>& spots = _data->RideLevel().LootSpots;
        // The lead brings the spawn forward: a spot set for 0.50 appears once LevelProgress
        // reaches 0.47.
        if (run.LootSpotCounter >= std::ssize(spots) ||
            spots[run.LootSpotCounter].SpawnAtThisProgress > run.LevelProgress + kLead) {
            continue;
        }
        // LevelProgress is scaled by LevelEndValue to get a place on the spline. With 0.5 and 0.8
        // the car is at 0.40, the spot goes to 0.43 and its heading is taken towards 0.44.
        const float carPlace = run.LevelProgress * _data->RideLevel().LevelEndValue;
        const Vec3 point = level.Path->Spline.PositionAt(carPlace + kLead);
        const Vec3 heading = Direction(point, level.Path->Spline.PositionAt(carPlace + kHeadingLead));
        const Vec3 right = Normalized(glm::cross(kUp, heading));
        _templateFactory->Spawn(spots[run.LootSpotCounter].LootSpotTemplate, point - right * kLeftOfTheLine,
                                LookRotation(-heading), SpawnParent());
        // Only the takings of a single spot start again here; the AllLootSpot totals keep growing
        // in PayOneStep.
        run.LootSpotMoney = 0.0;
        run.LootSpotGasoline = 0.0;
        ++run.LootSpotCounter;
    }
}

void InitLootSpotSystem::Run() {
    for (auto [entity, spot] : _filter) {
        // Step zero makes the first payment due as soon as the timer runs.
        _data->RuntimeData->LootSpotStep = 0;
        _ui->GameUI()->LootSpotScreen->UpdateMoneyText(0.0);
        _ui->GameUI()->LootSpotScreen->UpdateGasolineText(0.0);

        auto& waves = entity.Get<EnemySpawnDataComponent>().EnemiesForSpawnWithTimer;
        for (const EnemySpawnDataWithTimer& wave : _data->CurrentLootSpot().EnemiesSpawnData) {
            // Each wave is unrolled into one entry per enemy group, all with the same time: an
            // Amount of 3 gives three entries. A negative Amount is raised to zero, because insert
            // takes an unsigned count and would read it as a huge one.
            waves.insert(waves.end(), std::max(wave.Amount, 0), {wave.EnemyData, wave.TimeToSpawn});
        }
        entity.Set(SpawnedTimer{0.0f}).Add<InitedMarker>();
    }
}

void SpawnLootSpotEnemiesSystem::Run() {
    // Leaving before SpawnedTimer is updated means that waves falling due without a player are
    // still caught by the next window.
    if (_playerFilter.IsEmpty()) {
        return;
    }
    for (auto [entity, spot, timer] : _filter) {
        // The timer counts down, so with LootTime 20 and 15 left, 5 seconds have passed.
        const float elapsed = _data->CurrentLootSpot().LootTime - timer.Value;
        // Swaps in the new time and keeps the previous one, which gives the span since the last
        // pass. It excludes its start and includes its end, so neighbouring spans never share a
        // wave: going from 4.9 to 5.1 spawns one set for 5.0.
        const float spawnedUpTo = std::exchange(entity.Get<SpawnedTimer>().Value, elapsed);
        for (const EnemyDataWithSpawnTime& wave : entity.Get<EnemySpawnDataComponent>().EnemiesForSpawnWithTimer) {
            if (spawnedUpTo < wave.TimeToSpawn && wave.TimeToSpawn <= elapsed) {
                SpawnWave(wave.EnemyData, entity);
            }
        }
    }
}

void SpawnLootSpotEnemiesSystem::SpawnWave(const Asset<EnemyData>& enemy, Entity spot) {
    constexpr float kSpacing = 25.0f;
    Vec3 position = PositionOf(_playerFilter.First());
    for (int copy = 0; copy < CopiesPerZombie(*_data->BalanceData); ++copy) {
        // The position carries over from copy to copy. The first lands 25 units from the player in
        // a random level direction, and the second 25 units from the first, so anywhere from 0 to
        // 50 units from the player.
        position += Normalized(WithHeight(Random::OnUnitSphere(), 0.0f)) * kSpacing;
        PlaceZombie(*_factory, enemy, position, ObjectOf(spot)).Add<DetectionState, NotHaveLootMarker>();
    }
}

void LootSpotSystem::Run() {
    const RuntimeData& run = *_data->RuntimeData;
    if (!run.IsRideUnderWay()) { // Leaving has taken the takings back; nothing may be added after that.
        return;
    }
    for (auto [entity, provider, timer] : _filter) {
        const LootSpotData& spot = _data->CurrentLootSpot();
        const auto steps = static_cast<float>(spot.LootStep);
        // With LootTime 10 and LootStep 5, payments fall due at 0, 2, 4 seconds and so on. At most
        // one is made per pass, so after a long frame the overdue ones follow in later passes.
        // LootStep is a divisor and must not be zero.
        if (spot.LootTime - timer.Value >= spot.LootTime / steps * static_cast<float>(run.LootSpotStep)) {
            PayOneStep(spot);
        }
        LootSpotScreen& screen = *_ui->GameUI()->LootSpotScreen;
        // The first payment is made on arrival and does not count as progress: after one of five
        // the bar shows 0, after three 0.4.
        screen.UpdateScavengingProgressBar(static_cast<float>(run.LootSpotStep - 1) / steps);
        screen.UpdateScavengingTimer(timer.Value);
    }
}

// Pays an equal share, so a LootAmount of 100 over 5 steps gives 20. The takings are noted in
// RuntimeData, while the player's own totals change only through the two requests, which the
// ledger systems book.
void LootSpotSystem::PayOneStep(const LootSpotData& spot) {
    RuntimeData& run = *_data->RuntimeData;
    const double money = spot.LootAmount / static_cast<float>(spot.LootStep);
    const double fuel = spot.GasolineAmount / static_cast<float>(spot.LootStep);
    run.LootSpotMoney += money;
    run.AllLootSpotMoney += money;
    run.LootSpotGasoline += fuel;
    run.AllLootSpotGasoline += fuel;
    ++run.LootSpotStep;

    _ui->GameUI()->LootSpotScreen->UpdateMoneyText(run.LootSpotMoney);
    _ui->GameUI()->LootSpotScreen->UpdateGasolineText(run.LootSpotGasoline);
    World().NewEntity().Set(AddCurrencyRequest{money});
    World().NewEntity().Set(AddGasolineRequest{fuel});
}

void CarLootSpotSystem::Run() {
    if (_data->RuntimeData->CurrentGameStateType != GameStateType::Ride || _carFilter.IsEmpty()) {
        return;
    }
    // The question ends when the spot gets DeadState, or the car gets LootSpotState or DeadState,
    // since the filters then no longer match.
    for (auto [entity, spot] : _lootSpotFilter) {
        if (DistanceBetween(entity, _carFilter.First()) < _data->BalanceData->LootSpotDistance) {
            const GameUI& ui = *_ui->GameUI();
            Time::SetScale(0.0f);
            ui.LootSpotScreen->SetShowState(true);
            ui.LootSpotScreen->SetStateOfGoToPanel(true);
            if (ui.GameScreen->ScreenIsShow()) { // Each hiding starts a routine.
                ui.GameScreen->SetShowState(false);
            }
        }
    }
}

void CompleteLootSpotSystem::Run() {
    for (auto [entity, spot] : _filter) {
        _ui->GameUI()->LootSpotScreen->SetShowState(false);
        _ui->GameUI()->LootSpotScreen->SetStateOfScavengingPanel(false);
        // The car filter leaves out a car that already has a ContinueDriveRequest, so the request
        // is not added twice. Without a matching car the spot is still closed and written off.
        if (!_carFilter.IsEmpty()) {
            _carFilter.First().Add<ContinueDriveRequest>();
        }
        WriteOffLootSpot(entity);
    }
}

} // namespace Client
