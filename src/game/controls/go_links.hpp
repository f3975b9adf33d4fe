#pragma once

#include "engine/core/fields.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// Switches objects elsewhere in the scene on and off together with its own.
class GoLinks final : public Component {
public:
    void OnEnable() override { SetAllActive(true); }
    void OnDisable() override { SetAllActive(false); }

private:
    void SetAllActive(bool isActive) const {
        for (const Ref<SceneObject>& object : gos) {
            if (object) { // While a scene is unloaded, some go before this one.
                object->SetActive(isActive);
            }
        }
    }

    std::vector<Ref<SceneObject>> gos;

    FIELDS(gos)
};

} // namespace Client
