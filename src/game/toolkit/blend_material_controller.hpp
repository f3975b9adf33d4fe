#pragma once

#include "engine/core/curve.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <cmath>

namespace Client {

/// Drives a material's colour and glow by a value. Everything that shares the material changes.
class BlendMaterialController final : public Component {
public:
    void UpdateColor(float value) const {
        if (Material* material = ChosenMaterial()) {
            material->Color = _colorGradient.Evaluate(_colorCurve.Evaluate(value));
        }
    }

    /// The glow always has the gradient's first colour.
    void UpdateEmmision(float /*value*/, float intensity) const {
        if (Material* material = ChosenMaterial()) {
            const float gain = LinearToGamma(_emmisionCurve.Evaluate(intensity));
            material->EnableKeyword("_EMISSION");
            material->SetColor("_EmissionColor", _emmisionGradient.Evaluate(0.0f) * Color{gain, gain, gain, gain});
        }
    }

private:
    /// The sRGB transfer function.
    static float LinearToGamma(float linear) {
        return linear <= 0.0031308f ? 12.92f * glm::max(linear, 0.0f) : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
    }

    Material* ChosenMaterial() const {
        const Ref<MeshRenderer>& renderer = _meshRenderer ? _meshRenderer : _skinnedMeshRenderer;
        if (!renderer) {
            return nullptr;
        }
        const auto pieces = renderer->Owner().FindAllInChildren<MeshRenderer>(Search::IncludeInactive);
        return &*pieces.at(_materialIndex)->Material;
    }

    Ref<MeshRenderer> _meshRenderer;
    Ref<MeshRenderer> _skinnedMeshRenderer; ///< The trunk of an animated figure; used when the other is empty.

    /// A renderer has one material, so 0 is its own and the others are those of the renderers below it.
    int _materialIndex = 0;
    Curve _colorCurve;
    Gradient _colorGradient;
    Curve _emmisionCurve;
    Gradient _emmisionGradient;

    FIELDS(_meshRenderer, _skinnedMeshRenderer, _materialIndex, _colorCurve, _colorGradient, _emmisionCurve,
           _emmisionGradient)
};

} // namespace Client
