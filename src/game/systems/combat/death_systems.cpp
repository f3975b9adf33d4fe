/*
 * Handles a DeathEvent from two sides: what it pays and what it shows. One system marks paying
 * enemies with GetLootRequest, which GetLootSystem turns into currency, level totals and a
 * floating amount. DeathSystem works on the same event, swapping live views and colliders for dead
 * ones, playing effects and sending out mission events. Both read the DeathEvent without removing
 * it.
 */
#include "game/systems/combat/death_systems.hpp"

#include "engine/core/text_format.hpp"
#include "game/components/ledger.hpp"
#include "game/components/missions.hpp"
#include "game/components/road_events.hpp"
#include "game/components/world_ui.hpp"
#include "game/data/animations.hpp"
#include "game/data/scene_data.hpp"
#include "game/data/sounds.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/utility/colors.hpp"

namespace Client {
namespace {

// Bosses, and a value outside the listed types, end at KillBosses.
TaskType KillTaskFor(EnemyType type) {
    switch (type) {
    case EnemyType::Weak: return TaskType::KillWeakZombies;
    case EnemyType::Medium: return TaskType::KillMediumZombies;
    case EnemyType::Strong: return TaskType::KillStrongZombies;
    case EnemyType::Boss: break;
    }
    return TaskType::KillBosses;
}

} // namespace

void DropEnemyLootSystem::Run() {
    if (_data->RuntimeData->CurrentGameStateType != GameStateType::Ride) {
        return;
    }
    for (auto [entity, death] : _filter) {
        // A parked stop that is an enemy is wrecked by DeathSystem but brings no loot.
        if (death.Dead.Has<EnemyTagProvider>() && !death.Dead.Has<NotHaveLootMarker>() && !IsParkedStop(death.Dead)) {
            death.Dead.Add<GetLootRequest>();
        }
    }
}

void DeathSystem::Run() {
    for (auto [entity, death] : _deathFilter) {
        _debugService->LogSystemWork(*this);
        const Entity dead = death.Dead.Add<DeadState>();
        // The checks are not exclusive, since one entity can match several: a boss that is a
        // character falls like other zombies and also clears its health bar.
        if (const auto* character = dead.Find<CharacterProvider>()) {
            FellZombie(dead, *character);
        }
        if (const auto* health = dead.Find<StateCanvasProvider>()) {
            health->Canvas->SetActive(false);
        }
        if (const auto* car = dead.Find<CarProvider>()) {
            WreckCar(dead, *car);
        }
        if (IsParkedStop(dead)) {
            WreckStop(dead);
        }
        if (dead.Has<BossTag>()) {
            _ui->GameUI()->GameScreen->SetStateForBossHpBar(false);
        }
    }
}

void DeathSystem::FellZombie(Entity zombie, const CharacterProvider& character) const {
    character.Collider->SetEnabled(false);
    character.DeathCollider->SetEnabled(true);
    zombie.Get<AnimatorProvider>().Value->SetTrigger(Animations::IsDeath);
    zombie.Remove<DetectionState>();
    _audioService->Play(Sounds::GetRandomZombieHit());
    // One kill counts twice, for zombies overall and for its type: a weak one raises KillZombies
    // and KillWeakZombies. Without enemy data, or with NotHaveLootMarker, it counts for neither.
    if (const auto* kind = zombie.Find<EnemyDataComponent>(); kind && !zombie.Has<NotHaveLootMarker>()) {
        World().NewEntity().Set(TaskEvent{TaskType::KillZombies});
        World().NewEntity().Set(TaskEvent{KillTaskFor(kind->Value->EnemyType)});
    }
}

void DeathSystem::WreckCar(Entity entity, const CarProvider& car) const {
    car.View.Main->SetActive(false);
    car.DestroyedView->SetActive(true);
    car.DamageSmokeVfx->Stop();
    car.MachineGun->SetActive(false);
    car.FlamethrowerGo->SetActive(false);
    car.RocketLauncherGo->SetActive(false);
    Explode(entity, _data->Templates().ExplosionVfxTemplate);
    _audioService->Stop(Sounds::CarSound);
}

void DeathSystem::WreckStop(Entity stop) const {
    // StopTypeData selects the pair of views in use, so it must hold a key that Views contains.
    const StopView& view = stop.Get<StopProvider>().Views[stop.Get<StopTypeData>().Value];
    view.View->SetActive(false);
    view.DamagedView->SetActive(true);
    Explode(stop, _data->Templates().BigExplosionVfxTemplate);
}

void DeathSystem::Explode(Entity entity, const Asset<ObjectTemplate>& effect) const {
    _vfxService->CreateVFX(effect, PositionOf(entity));
    _audioService->Play(Sounds::ExplosionSound);
}

void GetLootSystem::Run() {
    constexpr Vec3 kOverTheCar = 3.0f * kUp;
    for (const Entity dead : _requestFilter) {
        const double value = dead.Get<EnemyDataComponent>().Value->DropValue;
        // The value is booked twice, as currency to add and in the level's own total, so a change
        // to the payout has to reach both.
        World().NewEntity().Set(AddCurrencyRequest{value});
        _data->RuntimeData->LevelMoney += value;
        ++_data->RuntimeData->KilledOnLevel;
        // Only the text needs a car; the pay above is booked without one.
        if (!_carFilter.IsEmpty()) {
            _worldTextService->CreateWorldTextWithSinSizeAndSettings(
                _data->Templates().WorldUiTemplate, FormatText("+{0}<sprite=0>", value),
                PositionOf(_carFilter.First()) + kOverTheCar, kNoRotation, SpawnParent(), Utility::greenColor);
        }
        // Left in place, the request would pay for the same kill again on the next run.
        dead.Remove<GetLootRequest>();
    }
}

} // namespace Client
