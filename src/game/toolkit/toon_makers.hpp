#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/hsv.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// Derives a lit and a shaded tone from each material's main colour, and stores them as its toon properties.
class AutoToonMaker final : public Component {
public:
    void AutoTooning() const;

private:
    std::vector<Asset<Material>> tooningMaterials;
    float firstSaturationChange = -0.05f;
    float firstValueChange = 0.1f;
    float secondSaturationChange = 0.1f;
    float secondValueChange = -0.2f;
    float lightContribution = 0.2f;
    float shadowPower = 0.3f;

    FIELDS(tooningMaterials, firstSaturationChange, firstValueChange, secondSaturationChange, secondValueChange,
           lightContribution, shadowPower)
};

/// The same with a second shade and a gradient. The full change applies to every tone, the others come on top of it.
class ToonMaker final : public Component {
public:
    void Tooning() const;

private:
    std::vector<Asset<Material>> materials;
    float lightContribution = 0.0f;
    float shadowPower = 0.0f;
    float fullSaturationChange = 0.0f;
    float fullValueChange = 0.0f;
    float selfShadingSize = 0.0f;
    float extraSelfShadingSize = 0.0f;
    float saturationChange = 0.0f;
    float valueChange = 0.0f;
    float extraSaturationChange = 0.0f;
    float extraValueChange = 0.0f;
    float gradientSaturationChange = 0.0f;
    float gradientValueChange = 0.0f;
    float gradientSize = 0.0f;

    FIELDS(materials, lightContribution, shadowPower, fullSaturationChange, fullValueChange, selfShadingSize,
           extraSelfShadingSize, saturationChange, valueChange, extraSaturationChange, extraValueChange,
           gradientSaturationChange, gradientValueChange, gradientSize)
};

} // namespace Client
