/*
 * Sets one color on a list of shared materials and puts their stored colors back, skipping empty
 * entries.
 */
#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/color.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// Tints materials for the time of day. A material is shared, so everything that uses it changes.
class MaterialColorChanger final : public Component {
public:
    struct MaterialData {
        Asset<Material> material;
        // Not captured from the material here: restoring writes this stored value, whatever the
        // material had before `ChangeColor`.
        Color originalColor;

        FIELDS(material, originalColor)
    };

    // Replaces the color rather than mixing with it, so repeated calls do not add up.
    void ChangeColor(const Color& color) const {
        for (const MaterialData& entry : cachedMaterials) {
            if (entry.material) {
                entry.material->Color = color;
            }
        }
    }

    void RestoreOriginalColors() const {
        for (const MaterialData& entry : cachedMaterials) {
            if (entry.material) {
                entry.material->Color = entry.originalColor;
            }
        }
    }

private:
    std::vector<MaterialData> cachedMaterials;

    FIELDS(cachedMaterials)
};

} // namespace Client
