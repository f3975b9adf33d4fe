#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/skills.hpp"
#include "game/components/weapons.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/debug_service.hpp"

namespace Client {

/// What the five skills share. A skill puts its upgrade's modifier on one stat of its bearer (the car or one of its
/// weapons) and switches its effects on. Both are undone when its work time is over, or its ride.
class SkillSystem : public System {
public:
    void Run() override;

protected:
    SkillSystem(UpgradeType type, StatType stat) : _type(type), _stat(stat) {}

    /// A dead handle when the skill has nothing to work on; using it then does nothing.
    virtual Entity FindBearer() const = 0;
    virtual void SwitchOn(Entity bearer) = 0;

    /// Not called for a bearer that is gone.
    virtual void SwitchOff(Entity /*bearer*/) {}

    /// Called for the end of any skill, this one or another, whatever has become of its bearer.
    virtual void OnSkillOver(UpgradeType /*type*/) {}

    Injected<SharedData> _data{this};

private:
    void Start(Entity bearer);
    void End(Entity skill, Entity bearer);

    UpgradeType _type;
    StatType _stat;
    Injected<DebugService> _debugService{this};
    Filter<UseSkillEvent> _filter{this};
    Filter<SkillType, Owner> _interruptFilter{this};
};

} // namespace Client
