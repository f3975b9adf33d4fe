/*
 * Declares the flamethrower and rocket launcher skills, whose bearers are the weapons and not the
 * car, and the system that deals the fire damage. The flamethrower skill and the damage system
 * meet only through FlamethrowerWorkState on the weapon. Both skills put their modifier on the
 * weapon's Attack stat.
 */
#pragma once

#include "game/components/timers.hpp"
#include "game/components/zombies.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/template_factory.hpp"
#include "game/systems/skills/skill_system.hpp"

namespace Client {

class FlamethrowerSkillSystem final : public SkillSystem {
public:
    FlamethrowerSkillSystem() : SkillSystem(UpgradeType::Flamethrower, StatType::Attack) {}

private:
    Entity FindBearer() const override { return _flamethrowerFilter.First(); }
    void SwitchOn(Entity flamethrower) override;
    void SwitchOff(Entity flamethrower) override;
    void OnSkillOver(UpgradeType type) override;

    Injected<AudioService> _audioService{this};
    Filter<FlamethrowerProvider> _flamethrowerFilter{this};
};

/// Burns whatever stands in the cone, twice a second. Parked stops do not burn.
class FlamethrowerDamageSystem final : public System {
public:
    void Run() override;

private:
    Filter<FlamethrowerProvider, FlamethrowerWorkState> _flamethrowerFilter{this};
    // An enemy that still has the fire timer is left out, so this filter sets the rhythm of the
    // burning.
    Filter<EnemyTagProvider, Without<Timer<FireStateTimer>>> _enemyFilter{this};
};

/// Fires one rocket at the car's target. Without a target the skill is spent for nothing.
class RocketLauncherSkillSystem final : public SkillSystem {
public:
    RocketLauncherSkillSystem() : SkillSystem(UpgradeType::RocketLauncher, StatType::Attack) {}

private:
    Entity Target() const;
    // Tying the bearer to a living target is what keeps SkillSystem from starting the skill,
    // modifier and timer included, when there is nothing to shoot at.
    Entity FindBearer() const override { return Target().IsAlive() ? _rocketLauncherFilter.First() : Entity{}; }
    void SwitchOn(Entity launcher) override;
    void OnSkillOver(UpgradeType type) override;

    Injected<TemplateFactory> _factory{this};
    Injected<AudioService> _audioService{this};
    Filter<RocketLauncherProvider> _rocketLauncherFilter{this};
    // The target is kept on the car, while the skill itself works on the launcher.
    Filter<PlayerTagProvider, MyTarget> _targetFilter{this};
};

} // namespace Client
