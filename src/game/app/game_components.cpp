/*
 * Registers the game's component types in one pass, so that content loaded later can use them.
 * RegisterGameComponents enters a few types itself and then calls one function per group: the
 * providers here, and the screen, toolkit and dormant components elsewhere. Launch calls it before
 * it loads the scenes, and that order has to stay, because the scenes are made of these
 * components.
 */
#include "game/app/game_components.hpp"

#include "engine/scene/component_types.hpp"
#include "game/app/entry_point.hpp"
#include "game/bridge/contact_providers.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/components/driving.hpp"
#include "game/components/flow.hpp"
#include "game/components/level.hpp"
#include "game/components/motion.hpp"
#include "game/components/road_events.hpp"
#include "game/components/spawning.hpp"
#include "game/components/tutorial.hpp"
#include "game/components/weapons.hpp"
#include "game/components/world_ui.hpp"
#include "game/components/zombies.hpp"
#include "game/data/audio_data.hpp"
#include "game/data/scene_data.hpp"
#include "game/dormant/dormant_components.hpp"
#include "game/screens/screen_components.hpp"
#include "game/services/analytics.hpp"
#include "game/services/internet_access_state_service.hpp"
#include "game/services/module_loader.hpp"
#include "game/services/rewarded_ads_api.hpp"
#include "game/toolkit/toolkit_components.hpp"

namespace Client {
namespace {

// Two forms are used: Register takes several types and no names, while RegisterAs takes one type
// with its name spelled out.
void RegisterProviders() {
    ComponentTypes::Register<MonoEntity, MonoEntitiesContainer, SceneObjectMonoProvider, AnimatorMonoProvider>();
    ComponentTypes::Register<CollisionEnterMonoProvider, CollisionStayMonoProvider, TriggerEnterMonoProvider,
                             TriggerExitMonoProvider, TriggerStayMonoProvider>();
    // From here on the name is given as text. Renaming the C++ type does not change that text, and
    // the compiler does not notice a slip in it, so a new or renamed provider needs both halves of
    // its line checked against each other.
    ComponentTypes::RegisterAs<BulletMonoProvider>("BulletMonoProvider");
    ComponentTypes::RegisterAs<CarMonoProvider>("CarMonoProvider");
    ComponentTypes::RegisterAs<CarTargetTagMonoProvider>("CarTargetTagMonoProvider");
    ComponentTypes::RegisterAs<CharacterMonoProvider>("CharacterMonoProvider");
    ComponentTypes::RegisterAs<DamageObjectMonoProvider>("DamageObjectMonoProvider");
    ComponentTypes::RegisterAs<EnemyTagMonoProvider>("EnemyTagMonoProvider");
    ComponentTypes::RegisterAs<ExplosionSourceMonoProvider>("ExplosionSourceMonoProvider");
    ComponentTypes::RegisterAs<FlamethrowerMonoProvider>("FlamethrowerMonoProvider");
    ComponentTypes::RegisterAs<GarageMonoProvider>("GarageMonoProvider");
    ComponentTypes::RegisterAs<GarageCarTagMonoProvider>("GarageCarTagMonoProvider");
    ComponentTypes::RegisterAs<LevelMonoProvider>("LevelMonoProvider");
    ComponentTypes::RegisterAs<LootSpotMonoProvider>("LootSpotMonoProvider");
    ComponentTypes::RegisterAs<PlayerTagMonoProvider>("PlayerTagMonoProvider");
    ComponentTypes::RegisterAs<RigidbodyMonoProvider>("RigidbodyMonoProvider");
    ComponentTypes::RegisterAs<RocketMonoProvider>("RocketMonoProvider");
    ComponentTypes::RegisterAs<RocketLauncherMonoProvider>("RocketLauncherMonoProvider");
    ComponentTypes::RegisterAs<RotateObjectMonoProvider>("RotateObjectMonoProvider");
    ComponentTypes::RegisterAs<SpawnPointMonoProvider>("SpawnPointMonoProvider");
    ComponentTypes::RegisterAs<SpawnPointDataMonoProvider>("SpawnPointDataMonoProvider");
    ComponentTypes::RegisterAs<StateCanvasMonoProvider>("StateCanvasMonoProvider");
    ComponentTypes::RegisterAs<StopMonoProvider>("StopMonoProvider");
    ComponentTypes::RegisterAs<TutorialMonoProvider>("TutorialMonoProvider");
    ComponentTypes::RegisterAs<WorldUiTextMonoProvider>("WorldUiTextMonoProvider");
}

} // namespace

// The lists are written by hand and nothing searches for types. A new component has to be added
// here or in one of the functions called below, or the content will not know it.
void RegisterGameComponents() {
    ComponentTypes::Register<EntryPoint, SharedData, SceneData, ModuleLoader, Analytics, RewardedAdsApi,
                             InternetAccessStateService, MaterialColorChanger, HipsTag>();
    RegisterProviders();
    RegisterScreenComponents();
    RegisterToolkitComponents();
    RegisterDormantComponents();
}

} // namespace Client
