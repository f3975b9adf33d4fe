#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/particle_system.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/material_color_changer.hpp"
#include "game/data/kinds.hpp"
#include "game/data/serializable_dictionary.hpp"

#include <vector>

namespace Data {
class PlayerData;
}

namespace Client {

/// The player's car, in a ride and in the garage.
struct PlayerTagProvider {};
using PlayerTagMonoProvider = MonoProvider<PlayerTagProvider>;

struct GarageCarTagProvider {};
using GarageCarTagMonoProvider = MonoProvider<GarageCarTagProvider>;

struct CarView {
    Ref<SceneObject> Main; ///< The model. It faces backward: the car drives along its -Z.
    Ref<SceneObject> Body; ///< Faces backward too; targets are chosen by it.
    Ref<SceneObject> WheelFL;
    Ref<SceneObject> WheelFR;
    Ref<SceneObject> WheelBL;
    Ref<SceneObject> WheelBR;

    FIELDS(Main, Body, WheelFL, WheelFR, WheelBL, WheelBR)
};

struct CarWheels {
    Ref<WheelCollider> WheelFLCollider;
    Ref<WheelCollider> WheelFRCollider;
    Ref<WheelCollider> WheelBLCollider;
    Ref<WheelCollider> WheelBRCollider;

    FIELDS(WheelFLCollider, WheelFRCollider, WheelBLCollider, WheelBRCollider)
};

/// What an upgrade bolts onto the car.
struct UpgradeView {
    std::vector<Ref<SceneObject>> UpgradeViews; ///< Its stages, one more for each level.
    bool IsReplace = false;                     ///< A stage takes the place of the one before.
    Ref<Transform> UpgradePoint;                ///< On the part, or where it goes while it is not bought.
    Ref<LineRenderer> Line;                     ///< From the upgrade's card in the garage to that point; may be empty.
    Ref<Transform> LineBend; ///< Off the car, where that line turns toward the point; none for a straight line.

    FIELDS(UpgradeViews, IsReplace, UpgradePoint, Line, LineBend)
};
using UpgradeViewsByType = SerializableDictionary<UpgradeType, UpgradeView>;

/// The first muzzle that is active in the hierarchy, or else the first.
Transform& ChooseShootPoint(const std::vector<Ref<Transform>>& points);

struct CarProvider {
    CarView View;
    Ref<SceneObject> HeadlightsGo;
    Ref<Client::MaterialColorChanger> MaterialColorChanger;
    Ref<ParticleSystem> RainVfx;
    Ref<SceneObject> DestroyedView;
    CarWheels Wheels;
    Ref<Engine::Rigidbody> Rigidbody;
    Ref<Engine::Collider> Collider;
    Ref<SceneObject> MachineGun;
    std::vector<Ref<Transform>> MachineGunShootPoints;
    Ref<ParticleSystem> MachineGunVfx;
    Ref<ParticleSystem> MachineGunSuperVfx;
    Ref<SceneObject> FlamethrowerGo;
    Ref<SceneObject> RocketLauncherGo;
    UpgradeViewsByType Upgrades;
    Ref<SceneObject> EnergyShield;
    Ref<ParticleSystem> WindlinesVfx;
    Ref<ParticleSystem> NitroVfx;
    Ref<ParticleSystem> DamageSmokeVfx;
    Ref<SceneObject> MachineGunEnergyIndicator;
    std::vector<Ref<Outline>> MachineGunEnergyOutline;

    /// Shows the stages that the player's level of the upgrade has earned, and returns the last of them, if any.
    SceneObject* UpdateView(const PlayerData& playerData, UpgradeType upgradeType) const;
    void UpdateAllViews(const PlayerData& playerData) const;

    Transform& GetMachineGunShootPoint() const { return ChooseShootPoint(MachineGunShootPoints); }

    FIELDS(View, HeadlightsGo, MaterialColorChanger, RainVfx, DestroyedView, Wheels, Rigidbody, Collider, MachineGun,
           MachineGunShootPoints, MachineGunVfx, MachineGunSuperVfx, FlamethrowerGo, RocketLauncherGo, Upgrades,
           EnergyShield, WindlinesVfx, NitroVfx, DamageSmokeVfx, MachineGunEnergyIndicator, MachineGunEnergyOutline)
};
using CarMonoProvider = MonoProvider<CarProvider>;

struct UpgradeEvent {
    Client::UpgradeType UpgradeType{};
    Ref<SceneObject> UpgradePart; ///< The stage that the purchase showed; may be empty.
};

} // namespace Client
