/*
 * Makes the dormant components known to the component registry. Panels are registered by their own
 * type, and the scene providers under an explicit name. Nothing is created here: the function only
 * fills the registry, so it has to run before any of these types is looked up by name.
 */
#include "game/dormant/dormant_components.hpp"

#include "engine/scene/component_types.hpp"
#include "game/dormant/components/buildings.hpp"
#include "game/dormant/components/characters.hpp"
#include "game/dormant/components/drops.hpp"
#include "game/dormant/components/field_of_view.hpp"
#include "game/dormant/components/forces.hpp"
#include "game/dormant/components/interactions.hpp"
#include "game/dormant/components/paths.hpp"
#include "game/dormant/components/views.hpp"
#include "game/dormant/panels/item_panels.hpp"
#include "game/dormant/panels/stat_panels.hpp"

namespace Client {

// A new component under dormant needs a line here, as well as the include of its header above.
void RegisterDormantComponents() {
    // These are classes of their own, so no name is passed for them.
    ComponentTypes::Register<ItemSlotPanel, InventoryItemSlotPanel, SetPanel>();
    ComponentTypes::Register<StatPanel, StatsPanel, BonusStatPanel, ResourcePanel>();
    // Each MonoProvider name is an alias of a template instance, and an alias is not a distinct
    // type in C++, so the name is passed as text. Renaming an alias does not change its text,
    // which must stay the same for data that already uses it.
    ComponentTypes::RegisterAs<BlockPlaceMonoProvider>("BlockPlaceMonoProvider");
    ComponentTypes::RegisterAs<BuildingMonoProvider>("BuildingMonoProvider");
    ComponentTypes::RegisterAs<CartoonSpringMonoProvider>("CartoonSpringMonoProvider");
    ComponentTypes::RegisterAs<DropItemMonoProvider>("DropItemMonoProvider");
    ComponentTypes::RegisterAs<EarnInfoTagMonoProvider>("EarnInfoTagMonoProvider");
    ComponentTypes::RegisterAs<EntityLevelMonoProvider>("EntityLevelMonoProvider");
    ComponentTypes::RegisterAs<EntityLevelViewMonoProvider>("EntityLevelViewMonoProvider");
    ComponentTypes::RegisterAs<FieldOfViewMonoProvider>("FieldOfViewMonoProvider");
    ComponentTypes::RegisterAs<HealthViewMonoProvider>("HealthViewMonoProvider");
    ComponentTypes::RegisterAs<InteractionMonoProvider>("InteractionMonoProvider");
    ComponentTypes::RegisterAs<InteractionViewMonoProvider>("InteractionViewMonoProvider");
    ComponentTypes::RegisterAs<NavigationArrowMonoProvider>("NavigationArrowMonoProvider");
    // The registered name follows the alias, which has the plural, and not the
    // ParticleSystemProvider struct that it wraps.
    ComponentTypes::RegisterAs<ParticleSystemsMonoProvider>("ParticleSystemsMonoProvider");
    ComponentTypes::RegisterAs<PathMonoProvider>("PathMonoProvider");
    ComponentTypes::RegisterAs<PathMovementMonoProvider>("PathMovementMonoProvider");
    ComponentTypes::RegisterAs<RagdollMonoProvider>("RagdollMonoProvider");
    ComponentTypes::RegisterAs<RaycastMonoProvider>("RaycastMonoProvider");
    ComponentTypes::RegisterAs<SkinViewMonoProvider>("SkinViewMonoProvider");
    ComponentTypes::RegisterAs<TMonoProvider>("TMonoProvider");
    ComponentTypes::RegisterAs<WorldTextMonoProvider>("WorldTextMonoProvider");
}

} // namespace Client
