/*
 * Runs the life of a skill: a use event puts the modifier on the bearer, switches the effects on
 * and creates an entity that holds type, owner and timer. Later runs watch such entities and end
 * them when the timer is done, the ride is over or the bearer is gone.
 */
#include "game/systems/skills/skill_system.hpp"

#include "game/components/timers.hpp"

namespace Client {

void SkillSystem::Run() {
    for (auto [entity, use] : _filter) {
        if (use.SkillType == _type && FindBearer().IsAlive()) {
            Start(FindBearer());
        }
    }
    const bool isRideOver = !_data->RuntimeData->IsRideUnderWay();
    // This goes through the running skills of every type. OnSkillOver hears of each one that is
    // ending, but only the system of the same type may end it, as End uses its own stat and
    // modifier.
    for (auto [entity, skill, bearer] : _interruptFilter) {
        if (entity.Has<TimerDoneEvent<EndSkillTimer>>() || isRideOver || !bearer.Value.IsAlive()) {
            OnSkillOver(skill.Type);
            if (skill.Type == _type) {
                End(entity, bearer.Value);
            }
        }
    }
}

void SkillSystem::Start(Entity bearer) {
    _debugService->LogSystemWork(*this);
    UpgradeData& upgrade = _data->Upgrade(_type);
    bearer.Get<Stats>()[_stat].AddModifier(upgrade.GetStatModifierByLevel());
    SwitchOn(bearer);
    World().NewEntity().Set(SkillType{_type}).Set(Owner{bearer}).Set(Timer<EndSkillTimer>{upgrade.GetSkillWorkTime()});
}

void SkillSystem::End(Entity skill, Entity bearer) {
    if (bearer.IsAlive()) {
        SwitchOff(bearer);
        bearer.Get<Stats>()[_stat].RemoveModifier(_data->Upgrade(_type).GetStatModifierByLevel());
    }
    // The entity goes even when the bearer is already gone, otherwise its ending would be found
    // again on the next run.
    skill.Destroy();
}

} // namespace Client
