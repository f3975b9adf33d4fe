/*
 * Prepares a player car once and then sets it off. The first system gives the car its stats,
 * applies upgrades on top and picks one of two starts: no wait in the garage or a boss fight, a
 * hold under the start camera otherwise. Both set a StartTimer, and the second system takes its
 * end as the signal to remove StopState, the state on which the wheel system brakes.
 */
#include "game/systems/car/car_start_systems.hpp"

#include "game/components/driving.hpp"
#include "game/components/world_ui.hpp"
#include "game/data/sounds.hpp"

namespace Client {

void InitPlayerCarSystem::Run() {
    for (const Entity entity : _filter) {
        const CarProvider& car = entity.Get<CarProvider>();
        // InitUpgrades edits the Stats component in place, so it has to be on the entity before
        // that call.
        entity.Set(BaseStats());
        OpenUpMusic(entity);
        InitUpgrades(car, entity.Get<Stats>());
        car.MaterialColorChanger->RestoreOriginalColors();

        if (entity.Has<GarageCarTagProvider>() || _data->RideLevel().IsBoosFightLevel) {
            entity.Get<StateCanvasProvider>().Canvas->SetActive(false);
            entity.Set(Timer<StartTimer>{0.0f});
            car.MaterialColorChanger->ChangeColor(_data->StaticData->DayTimeColors[DayTimeType::Day]);
        } else {
            HoldAtTheStart(entity, car);
        }
        // InitedMarker takes the car out of this system's filter, so setup is not repeated, and
        // lets the wheel and gun systems pick it up.
        entity.Add<UpdateStateCanvasRequest, InitedMarker>();
    }
}

Stats InitPlayerCarSystem::BaseStats() const {
    Stats stats;
    for (const auto& [type, configured] : _data->CurrentCar().Stats) {
        const UpgradeData& upgrade = *_data->StaticData->StatUpgradeDataByStatType[type];
        // A percent stat starts at the car's configured value; any other starts at the upgrade's
        // value for its level, and the configured one goes unused.
        stats.Value.Add(type,
                        Stat{upgrade.IsStatIsPercent ? configured.BaseValue : upgrade.GetStatModifierValueByLevel()});
    }
    return stats;
}

void InitPlayerCarSystem::InitUpgrades(const CarProvider& car, Stats& stats) const {
    for (const Asset<UpgradeData>& upgrade : _data->StaticData->AllUpgrades) {
        if (!upgrade->IsSkill) {
            Stat& stat = stats[upgrade->StatType];
            stat.AddModifier(std::make_shared<StatModifier>(
                StatModifier{.Value = upgrade->GetStatModifierValueByLevel(), .Type = upgrade->StatModifierType}));
            stat.SaveThisUpgradeModifier();
        }
    }
    car.UpdateAllViews(*_data->PlayerData);
}

void InitPlayerCarSystem::OpenUpMusic(Entity entity) const {
    constexpr float kSeconds = 5.0f;
    const AudioService& audio = *_audioService;
    audio.MusicSetLowpassCutoff(1.0f);
    audio.EffectSetLowpassCutoff(1.0f);
    Tweens::Between(ObjectOf(entity), 0.0f, 1.0f, kSeconds,
                    [&audio](float cutoff) { audio.MusicSetLowpassCutoff(cutoff); });
}

void InitPlayerCarSystem::HoldAtTheStart(Entity entity, const CarProvider& car) const {
    const LevelData& level = _data->RideLevel();
    _cameraService->Watch(CameraType::StartRide, ObjectOf(entity));
    _audioService->Play(Sounds::CarStartSound);
    _audioService->Stop(Sounds::MusicMenuSound);
    // CarStopDriveSystem turns the request into StopState, which holds the car on its brakes until
    // the timer ends.
    entity.Add<StopDriveRequest>().Set(Timer<StartTimer>{_data->BalanceData->CarStartTime});
    car.HeadlightsGo->SetActive(level.DayTimeType != DayTimeType::Day);
    car.RainVfx->Owner().SetActive(level.WeatherType == WeatherType::Rain);
    car.MaterialColorChanger->ChangeColor(_data->StaticData->DayTimeColors[level.DayTimeType]);
}

void DelayedStartPlayerCarSystem::Run() {
    for (const Entity car : _filter) {
        if (!car.Has<GarageCarTagProvider>()) {
            _cameraService->Watch(CameraType::Ride, ObjectOf(car));
        }
        _audioService->Play(Sounds::CarSound);
        _audioService->Play(Sounds::CarIncreaseSpeedSound);
        car.Remove<StopState>();
    }
}

} // namespace Client
