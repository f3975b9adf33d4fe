#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/virtual_camera.hpp"

namespace Engine {

/// Puts the main camera where the live virtual camera is, with blends and shakes. The first virtual camera that a main
/// camera shows is cut to.
class CameraRig : public Facility<CameraRig> {
public:
    struct Shake {
        Vec3 Reach;
        float Duration = 0.0f;
        float Frequency = 0.0f;
        float Age = 0.0f;
    };

    /// Takes the place of a shake that is still going on.
    void Start(const Shake& shake) { _shake = shake; }

    void Update();

private:
    Vec3 AdvanceShake();

    Ref<Camera> _driven;
    Ref<VirtualCamera> _live;
    Shot _shown;
    Vec3 _lastFocus;
    Vec3 _travel; ///< How far the live camera's focus moved in the last frame.

    /// How the picture differed from the live camera's when that took over. A blend lets this die away, so it keeps
    /// up with a moving target, and can be interrupted at any moment.
    Shot _gap;
    float _blendLeft = 0.0f; ///< Seconds.

    Shake _shake;
};

} // namespace Engine
