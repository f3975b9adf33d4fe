#pragma once

#include "engine/animation/animated_properties.hpp"
#include "engine/animation/animator_controller.hpp"

#include <array>
#include <span>

namespace Engine {

/// Ties a controller's channels to the objects and components below one animator. What they hold when it is made is
/// their rest pose. It writes only what changes, so a clip that stands still leaves them free for tweens.
class Puppet {
public:
    /// A channel whose object or component is not there does nothing, so that one controller can serve many screens.
    Puppet(std::span<const AnimationChannel> channels, SceneObject& root);

    std::span<const float> Rest() const { return _rest; }
    std::span<const float> Shown() const { return _shown; }
    void Show(std::span<const float> values);

private:
    static constexpr size_t kPlacementProperties = static_cast<size_t>(PlacementProperty::ScaleZ) + 1;
    static constexpr size_t kUndriven = ~size_t{0};

    struct Limb {
        Ref<SceneObject> Target;
        Vec3 RestPosition;
        Quat RestRotation;
        Vec3 RestScale;
        Vec3 ShownPosition;
        std::array<size_t, kPlacementProperties> Channels{};
    };

    struct Dial {
        Ref<Component> Target;
        const AnimatedProperties::Property* Property;
        size_t Channel;
    };

    Limb& LimbOf(SceneObject& object);
    void Show(Limb& limb, std::span<const float> values) const;

    std::vector<Limb> _limbs;
    std::vector<Dial> _dials;
    std::vector<float> _rest;
    std::vector<float> _shown;
};

} // namespace Engine
