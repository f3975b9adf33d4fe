/*
 * Carries out the two weapon skills and the burning that one of them causes. The flamethrower
 * skill shows the flame and sets FlamethrowerWorkState; while that state is on,
 * FlamethrowerDamageSystem looks for enemies in the cone and sends hits. The rocket launcher does
 * all its work in SwitchOn, with a single shot.
 */
#include "game/systems/skills/weapon_skill_systems.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "game/components/damage.hpp"
#include "game/components/road_events.hpp"
#include "game/data/scene_data.hpp"
#include "game/data/sounds.hpp"
#include "game/systems/combat/projectile_systems.hpp"

namespace Client {

void FlamethrowerSkillSystem::SwitchOn(Entity flamethrower) {
    const FlamethrowerProvider& weapon = flamethrower.Get<FlamethrowerProvider>();
    weapon.FlameVfx->Owner().SetPosition(weapon.GetShootPoint().Position());
    weapon.FlameVfx->Owner().SetActive(true);
    _audioService->Play(Sounds::FlamethrowerSound);
    flamethrower.Add<FlamethrowerWorkState>();
}

void FlamethrowerSkillSystem::SwitchOff(Entity flamethrower) {
    flamethrower.Get<FlamethrowerProvider>().FlameVfx->Owner().SetActive(false);
    flamethrower.Remove<FlamethrowerWorkState>();
}

// The sound is stopped here and not in SwitchOff, which is not called once the flamethrower is
// gone; the sound would then play on.
void FlamethrowerSkillSystem::OnSkillOver(UpgradeType type) {
    if (type == UpgradeType::Flamethrower) {
        _audioService->Stop(Sounds::FlamethrowerSound);
    }
}

void FlamethrowerDamageSystem::Run() {
    // A cosine of 0.7 allows about 45 degrees to either side of the aim.
    constexpr float kConeCosine = 0.7f;
    constexpr float kReach = 10.0f;
    constexpr float kBurnInterval = 0.5f;
    for (auto [flamethrower, weapon] : _flamethrowerFilter) {
        const Vec3 nozzle = weapon.GetShootPoint().Position();
        const Vec3 mount = weapon.Flamethrower->Position();
        const Vec3 aim = weapon.Flamethrower->Forward();
        for (const Entity enemy : _enemyFilter) {
            // Lifting the enemy to the nozzle's height takes the difference in height out of both
            // tests below. The angle is taken from the nozzle, the reach from the mount.
            const Vec3 position = WithHeight(PositionOf(enemy), nozzle.y);
            if (!IsParkedStop(enemy) && glm::dot(aim, Direction(nozzle, position)) > kConeCosine &&
                glm::distance(mount, position) < kReach) {
                enemy.Get<CharacterProvider>().InFireVfx->SetActive(true);
                // The timer takes the enemy out of the filter while it lasts, which spaces the
                // hits 0.5 seconds apart.
                enemy.Set(HitRequest{flamethrower}).Set(Timer<FireStateTimer>{kBurnInterval});
            }
        }
    }
}

Entity RocketLauncherSkillSystem::Target() const {
    const auto* target = _targetFilter.First().Find<MyTarget>();
    return target ? target->Value : Entity{};
}

// Relies on FindBearer having just found a living target, since the target is used here without
// another check.
void RocketLauncherSkillSystem::SwitchOn(Entity launcher) {
    const RocketLauncherProvider& weapon = launcher.Get<RocketLauncherProvider>();
    const Vec3 muzzle = weapon.GetShootPoint().Position();
    const Entity rocket = _factory->Spawn(_data->Templates().RocketTemplate, muzzle, kNoRotation, SpawnParent());
    weapon.RocketLaunchVfx->Owner().SetPosition(muzzle);
    weapon.RocketLaunchVfx->Play();
    // Only the first child is turned towards the aim point; the rocket itself is spawned without
    // rotation.
    ObjectOf(rocket).Child(0).SetRotation(LookRotation(AimPointOf(Target()) - muzzle));
    SendProjectile(rocket, launcher, Target(), _data->BalanceData->RocketSpeed);
    _audioService->Play(Sounds::RocketLauncherSound);
}

void RocketLauncherSkillSystem::OnSkillOver(UpgradeType type) {
    if (type == UpgradeType::RocketLauncher) {
        Log::Info(FormatText("skillEvent {0}", type));
    }
}

} // namespace Client
