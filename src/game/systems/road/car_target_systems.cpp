/*
 * Moves the target that runs ahead of the car, on the road or on the detour to a loot spot. Both
 * moving systems find the car's place on their path with GetNearestT, store it in a component on
 * the car as the centre of the next search, and set the target a fixed share further on. At the
 * detour's end, StartScavenging stops the car and starts the loot timer.
 */
#include "game/systems/road/car_target_systems.hpp"

#include "engine/core/time.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/screens/ride/loot_spot_screen.hpp"

#include <limits>

namespace Client {

float GetNearestT(const SplinePath& path, const Vec3& position, float currentT, const BalanceData& balance) {
    // With LocalRange 0.1, LocalSampleCount 10 and currentT 0.5, the step is 0.01 and eleven
    // samples run from 0.45 to 0.55. The count is a divisor and must be positive.
    const float step = balance.LocalRange / static_cast<float>(balance.LocalSampleCount);
    float nearest = currentT;
    float leastSquaredDistance = std::numeric_limits<float>::infinity();
    for (int sample = 0; sample <= balance.LocalSampleCount; ++sample) {
        // Near either end of the path several samples clamp to the same share, which costs time
        // but does not change the result.
        const float share = Clamp01(currentT - balance.LocalRange * 0.5f + step * static_cast<float>(sample));
        const Vec3 offset = path.WorldPositionAt(share) - position;
        if (const float squaredDistance = glm::dot(offset, offset); squaredDistance < leastSquaredDistance) {
            leastSquaredDistance = squaredDistance;
            nearest = share;
        }
    }
    return nearest;
}

void StartMovingTargetSystem::Run() {
    // Requests are kept until a current, initialised level exists.
    if (_levelFilter.IsEmpty()) {
        return;
    }
    for (const Entity request : _reqFilter) {
        for (const Entity target : _targetFilter) {
            target.Add<MovingState>();
        }
        request.Remove<StartMovingTargetRequest>();
    }
}

void MovingTargetSystem::Run() {
    if (_filter.IsEmpty() || _levelFilter.IsEmpty() || _carFilter.IsEmpty()) {
        return;
    }
    const BalanceData& balance = *_data->BalanceData;
    const Entity car = _carFilter.First();
    // A reference, so the new place is written back to the car and the next search starts there.
    float& place = car.Get<CarProgress>().NormalizedT;
    _timer += Time::Delta();
    if (_timer >= balance.UpdateInterval) {
        _timer = 0.0f;
        const SplinePath& road = *_levelFilter.First().Get<LevelProvider>().Path;
        place = GetNearestT(road, PositionOf(car), place, balance);
        // CarTargetSpeed is added as a share of the path and is not scaled by time. From place
        // 0.40, a value of 0.02 puts the target at 0.42.
        ObjectOf(_filter.First()).SetPosition(road.WorldPositionAt(place + balance.CarTargetSpeed));
    }
}

void LootSpotMovingTargetSystem::Run() {
    constexpr float kArrivalDistance = 13.0f;
    if (_filter.IsEmpty() || _carFilter.IsEmpty() || !_data->RuntimeData->IsRideUnderWay()) {
        return;
    }
    const BalanceData& balance = *_data->BalanceData;
    const Entity car = _carFilter.First();
    for (auto [entity, spot] : _lootSpotFilter) {
        float& place = car.Get<LootSpotPathCarProgress>().NormalizedT;
        place = GetNearestT(*spot.Path, PositionOf(car), place, balance);
        ObjectOf(_filter.First()).SetPosition(spot.Path->WorldPositionAt(place + balance.LootSpotCarTargetSpeed));
        // Arrival is measured from the car and not from the target, which is ahead of it. This
        // comes last because StartScavenging removes the component that `place` refers to.
        if (glm::distance(spot.FinishPoint->Position(), PositionOf(car)) < kArrivalDistance) {
            StartScavenging(entity, car);
        }
    }
}

void LootSpotMovingTargetSystem::StartScavenging(Entity spot, Entity car) {
    car.Add<StopDriveRequest>().Remove<LootSpotPathCarProgress>(); // The next detour starts from its own beginning.
    spot.Set(Timer<TimerToLoot>{_data->CurrentLootSpot().LootTime});
    _cameraService->Watch(CameraType::LootSpot, ObjectOf(car));
    _ui->GameUI()->LootSpotScreen->SetStateOfScavengingPanel(true);
    _ui->GameUI()->GameScreen->SetShowState(true);
}

} // namespace Client
