/*
 * Makes the components of this folder known to the component registry, and offers the tint of a
 * mesh renderer to animations as a single number.
 */
#include "engine/render/render_world.hpp"

#include "engine/animation/animated_properties.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/scenery/ground_plane.hpp"
#include "engine/render/scenery/ribbon.hpp"
#include "engine/render/scenery/scatter.hpp"
#include "engine/scene/component_types.hpp"

namespace Engine {

void RegisterRenderComponents() {
    ComponentTypes::Register<Atmosphere, BlobShadow, Camera, CullingSphere, Light, LineRenderer, MeshRenderer, Outline,
                             ParticleSystem, ShakeSource, VirtualCamera>();
    ComponentTypes::Register<GroundPlane, Ribbon, Scatter>();
    // Green stands for all three channels when read, so a tint of {1, 0.5, 0} reads as 0.5.
    // Writing replaces the colour with an even grey and keeps the alpha.
    AnimatedProperties::Register<MeshRenderer>(
        "Brightness", [](const MeshRenderer& renderer) { return renderer.Tint.G; },
        [](MeshRenderer& renderer, float grey) {
            renderer.Tint = {grey, grey, grey, renderer.Tint.A};
        });
}

} // namespace Engine
