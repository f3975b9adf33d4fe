#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace Engine {

/// The face of a local advertisement. It counts down on unscaled time, and is over at zero or when it is closed.
class AdCard final : public Component {
public:
    bool WasWatched() const { return _watched >= _seconds; }
    bool IsOver() const { return _isClosed || WasWatched(); }

    void OnWake() override;
    void OnFrame() override;

private:
    void UpdateView();

    float _seconds = 5.0f;
    Ref<Label> _countdown;
    Ref<Image> _progress; ///< Empties as the time runs out.
    Ref<Button> _closeButton;
    Ref<SceneObject> _sunburst; ///< Turns slowly.

    float _watched = 0.0f;
    bool _isClosed = false;

    FIELDS(_seconds, _countdown, _progress, _closeButton, _sunburst)
};

} // namespace Engine
