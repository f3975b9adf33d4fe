#pragma once

#include "engine/render/camera_rig.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/light.hpp"
#include "engine/render/quality.hpp"

namespace Engine {

/// The facilities that the components of this folder need, with or without a window.
struct RenderWorld {
    Quality Level;
    Live<Drawable> Drawables;
    Live<Light> Lights;
    Live<Atmosphere> Atmospheres;
    Live<Camera> Cameras;
    Live<VirtualCamera> VirtualCameras;
    CameraRig Rig;
};

void RegisterRenderComponents();

} // namespace Engine
