/*
 * Gives a weapon entity its configured stats the first time it is seen, using a marker to tell new
 * weapons from finished ones. The template holds the whole procedure. The classes below only
 * choose the component to look for, the stats asset to read and whether the object is switched on.
 */
#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/markers.hpp"
#include "game/components/weapons.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// Gives each new weapon of one kind its configured stats. Upgrades come on top only while a skill works.
template <class Provider, Asset<StatsItemData> StaticData::*ConfiguredStats, bool ActivatesObject>
class InitWeaponSystem : public System {
public:
    void Run() override {
        // The marker takes the weapon out of the filter, so First yields another one on each turn.
        // Without it the loop would not end.
        while (!_filter.IsEmpty()) {
            const Entity weapon = _filter.First().template Add<InitedMarker>();
            if constexpr (ActivatesObject) {
                ObjectOf(weapon).SetActive(true);
            }
            weapon.Set(Stats::From((*_data->StaticData.*ConfiguredStats)->Value));
        }
    }

private:
    Injected<SharedData> _data{this};
    Filter<Provider, Without<InitedMarker>> _filter{this};
};

class InitFlamethrowerSystem final
    : public InitWeaponSystem<FlamethrowerProvider, &StaticData::FlamethrowerStats, true> {};

class InitRocketLauncherSystem final
    : public InitWeaponSystem<RocketLauncherProvider, &StaticData::RocketLauncherStats, true> {};

class InitDamageObjectsSystem final
    : public InitWeaponSystem<DamageObjectProvider, &StaticData::DamageObjectStats, false> {};

} // namespace Client
