/*
 * Registers the toolkit's component types with the engine, so that content can refer to them; it
 * has to run before such content is loaded.
 */
#include "game/toolkit/toolkit_components.hpp"

#include "engine/scene/component_types.hpp"
#include "game/toolkit/app_mode_controller.hpp"
#include "game/toolkit/blend_material_controller.hpp"
#include "game/toolkit/dynamic_resolution.hpp"
#include "game/toolkit/generate_spline_with_raycast.hpp"
#include "game/toolkit/parallax_controller.hpp"
#include "game/toolkit/ragdoll.hpp"
#include "game/toolkit/simple_remember_tr.hpp"
#include "game/toolkit/small_behaviours.hpp"
#include "game/toolkit/toon_makers.hpp"

namespace Client {

// A new toolkit component must be added to one of these lists before content can use it. Types
// without behaviour, such as `ShortcutManager`, are listed for the same reason.
void RegisterToolkitComponents() {
    ComponentTypes::Register<BodyPart, Ragdoll, SimpleRememberTr, GenerateSplineWithRaycast, ParallaxController>();
    ComponentTypes::Register<AutoToonMaker, ToonMaker, BlendMaterialController, AppModeController, DynamicResolution>();
    ComponentTypes::Register<AnimationOffEvent, DontDestroy, DestroyInReleaseBuild, colcol, ShortcutManager,
                             Passwords>();
}

} // namespace Client
