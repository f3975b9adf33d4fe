#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// Slides the layers of a backdrop along X as an object moves. One that leaves on the left comes back on the right.
class ParallaxController final : public Component {
public:
    void Init(Transform& moveObject) {
        _moveObject = &moveObject;
        _previousPlayerPosition = moveObject.Position();
        _parallaxPosY.clear();
        for (const Ref<Transform>& layer : layers) {
            _parallaxPosY.push_back(layer->Position().y);
        }
        _isInited = true;
    }

    void OnFrame() override {
        if (!_isInited) {
            return;
        }
        const float moved = _moveObject->Position().x - _previousPlayerPosition.x;
        for (size_t index = 0; index < layers.size(); ++index) {
            const Vec3 slid = layers[index]->Position() + kRight * (moved * parallaxScales.at(index));
            layers[index]->SetPosition(slid.x < -backgroundWidth ? Vec3{backgroundWidth, _parallaxPosY[index], 0.0f}
                                                                 : slid);
        }
        _previousPlayerPosition = _moveObject->Position();
    }

private:
    std::vector<Ref<Transform>> layers;
    std::vector<float> parallaxScales; ///< For each layer, how far it goes when the object goes one unit.
    float backgroundWidth = 0.0f;
    Ref<Transform> _moveObject;
    Vec3 _previousPlayerPosition;
    std::vector<float> _parallaxPosY;
    bool _isInited = false;

    FIELDS(layers, parallaxScales, backgroundWidth)
};

} // namespace Client
