/*
 * Sets up a fight that can be timed for any length, because it neither ends nor thins out. The
 * scenario is cut down to one kind of zombie, and the constructor then drives a little way, halts
 * the car, places the crowd around it and lets it close in. `CheckItGoesOn` is for after the
 * timing, since it plays a further second itself.
 */
#include "siege.hpp"

#include "game/components/car.hpp"
#include "game/components/driving.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Testing {
namespace {

constexpr float kZombieHealth = 99.0f;
constexpr float kHarmlessAttack = 1e-4f;
constexpr float kEndlessSight = 500.0f;
constexpr Seconds kTimeToCloseIn = 10s;

/// Leaves one entry in the level's list, which the multiplier turns into the whole crowd.
Scenario WithOnlyACrowd(const Scenario& scenario, int zombies) {
    return scenario.WithStrongCar()
        .With([zombies](SharedData& data) { data.BalanceData->EnemySpawnMultiplier = static_cast<float>(zombies); })
        .WithLevel([](LevelData& level) {
            level.Stopes.clear();
            level.LootSpots.clear();
            level.DialogsSpots.clear();
            level.EnemiesSpawnData.resize(1);
            level.EnemiesSpawnData.front().Amount = 1;
            StatByType& stats = level.EnemiesSpawnData.front().EnemyData->Stats;
            stats[StatType::Health].BaseValue = kZombieHealth;
            stats[StatType::DetectRange].BaseValue = kEndlessSight;
        });
}

} // namespace

Siege::Siege(int zombies, const Scenario& scenario) : Game(WithOnlyACrowd(scenario, zombies)), _zombies(zombies) {
    WaitUntil(ThereIs<PlayerTagProvider, InitedMarker>());
    // Done as soon as the car exists and before it drives off, so that no shot along the way can
    // kill.
    CarStat(StatType::Attack).SetAllValues(kHarmlessAttack);
    WaitUntil(ProgressPast(0.03f), 30s);
    Car().Add<StopDriveRequest>();
    Wait(1s);
    SurroundCar();
    Wait(kTimeToCloseIn);
}

/// In a sunflower's spiral, which gives each the same room.
void Siege::SurroundCar() {
    constexpr float kGoldenAngle = 137.5f;
    constexpr float kSpacing = 0.8f;
    float place = 30.0f; // Those before it would be in the car.
    for (auto [zombie, character] : Zombies()) {
        // The first zombie, at place 30, stands 0.8 * sqrt(30) = 4.4 from the car, and the
        // hundredth, at place 129, stands 9.1 away.
        const Vec3 offset = AngleAxis(kGoldenAngle * place, kUp) * kForward * kSpacing * std::sqrt(place);
        ObjectOf(zombie).SetPosition(WithHeight(PositionOf(Car()) + offset, 0.0f));
        ++place;
    }
}

double Siege::HealthOfCrowd() const {
    // A double, because 800 zombies have 79,200 health, where neighbouring floats are about 0.008
    // apart and a loss of 0.0001 would vanish.
    double health = 0.0;
    for (auto [zombie, character] : Zombies()) {
        health += zombie.Get<Stats>()[StatType::Health].Value;
    }
    return health;
}

void Siege::CheckItGoesOn() {
    const double health = HealthOfCrowd();
    Wait(1s);
    EXPECT_LT(HealthOfCrowd(), health);
    EXPECT_EQ((Count<DetectionState, Without<DeadState>>()), _zombies);
    EXPECT_TRUE(Car().Has<StopState>());
    EXPECT_EQ(Run().CurrentGameStateType, GameStateType::Ride);
}

} // namespace Testing
