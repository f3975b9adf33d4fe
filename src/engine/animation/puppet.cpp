/*
 * Resolves channel names once, on construction, into limbs, which hold an object's placement, and
 * dials, which hold one property of a component. Show then writes a full set of channel values to
 * them, comparing with the set shown last so that only differences reach the scene. Both lists
 * index into the same values by channel number, so a caller passes one value per channel, in the
 * controller's order.
 */
#include "engine/animation/puppet.hpp"

#include <algorithm>

namespace Engine {
namespace {

float RestValue(PlacementProperty property) {
    // This relies on the enum's order: Scale and everything after it are factors that rest at 1,
    // while the offsets and angles before it rest at 0.
    return property >= PlacementProperty::Scale ? 1.0f : 0.0f;
}

} // namespace

Puppet::Puppet(std::span<const AnimationChannel> channels, SceneObject& root) : _rest(channels.size()) {
    for (size_t index = 0; index < channels.size(); ++index) {
        const auto& [objectName, name] = channels[index];
        SceneObject* object = objectName == "." ? &root : root.FindChild(objectName);
        if (!object) {
            continue;
        }
        if (const std::optional<int> placement = NamesOf(PlacementProperty{}).ValueOf(name)) {
            LimbOf(*object).Channels.at(*placement) = index;
            _rest[index] = RestValue(static_cast<PlacementProperty>(*placement));
        } else if (const AnimatedProperties::Property* property = AnimatedProperties::Find(name, *object)) {
            _rest[index] =
                property->Read(*_dials.emplace_back(Dial{property->FindOn(*object), property, index}).Target);
        }
    }
    _shown = _rest;
}

Puppet::Limb& Puppet::LimbOf(SceneObject& object) {
    const auto found = std::ranges::find_if(_limbs, [&object](const Limb& limb) { return limb.Target == &object; });
    if (found != _limbs.end()) {
        return *found;
    }
    // The shown position starts out as the current one, so the first change is not mistaken for a
    // new layout.
    Limb limb{&object, object.LocalPosition(), object.LocalRotation(), object.LocalScale(), object.LocalPosition()};
    // Zero is a valid channel, so unused places need a marker of their own.
    limb.Channels.fill(kUndriven);
    return _limbs.emplace_back(std::move(limb));
}

void Puppet::Show(std::span<const float> values) {
    if (std::ranges::equal(values, _shown)) {
        return;
    }
    for (Limb& limb : _limbs) {
        if (limb.Target) {
            Show(limb, values);
        }
    }
    for (const Dial& dial : _dials) {
        if (dial.Target && values[dial.Channel] != _shown[dial.Channel]) {
            dial.Property->Write(*dial.Target, values[dial.Channel]);
        }
    }
    // This has to come last, since limbs and dials both compare with the previous values above.
    std::ranges::copy(values, _shown.begin());
}

void Puppet::Show(Limb& limb, std::span<const float> values) const {
    using enum PlacementProperty;
    bool isChanged = false;
    const auto read = [&](PlacementProperty property) {
        const size_t channel = limb.Channels[static_cast<size_t>(property)];
        if (channel == kUndriven) {
            return RestValue(property);
        }
        isChanged = isChanged || values[channel] != _shown[channel];
        return values[channel];
    };
    SceneObject& object = *limb.Target;

    const Vec3 offset{read(X), read(Y), read(Z)};
    // Reading the flag also clears it, so that each of position, rotation and scale is written
    // only for its own channels.
    if (std::exchange(isChanged, false)) {
        if (object.LocalPosition() != limb.ShownPosition) { // It was laid out anew.
            limb.RestPosition = object.LocalPosition();
        }
        // The offset is added to the rest position, not the current one, so it does not pile up:
        // rest 10 with offsets 2 and then 3 shows 12 and then 13.
        limb.ShownPosition = limb.RestPosition + offset;
        object.SetLocalPosition(limb.ShownPosition);
    }
    const Vec3 turn{read(Pitch), read(Yaw), read(Roll)};
    if (std::exchange(isChanged, false)) {
        object.SetLocalRotation(limb.RestRotation * FromEuler(turn));
    }
    const Vec3 factors = read(Scale) * Vec3{read(ScaleX), read(ScaleY), read(ScaleZ)};
    if (isChanged) {
        object.SetLocalScale(limb.RestScale * factors);
    }
}

} // namespace Engine
