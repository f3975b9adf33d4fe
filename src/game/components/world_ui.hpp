#pragma once

#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/bridge/mono_provider.hpp"

namespace Client {

/// The health display over a car, a zombie or a stop.
struct StateCanvasProvider {
    Ref<SceneObject> Canvas;
    Ref<Image> HpBar;
    Ref<Image> HpHighlightBar; ///< Trails behind the bar, to show what was just lost.
    Ref<Label> HpText;
    Ref<SceneObject> ArmorPanel;
    Ref<Label> ArmorText;

    FIELDS(Canvas, HpBar, HpHighlightBar, HpText, ArmorPanel, ArmorText)
};
using StateCanvasMonoProvider = MonoProvider<StateCanvasProvider>;

struct UpdateStateCanvasRequest {};

struct WorldUiTextProvider {
    Ref<Label> Text;
    Ref<SceneObject> MainPanel; ///< Turned to the camera every frame.

    FIELDS(Text, MainPanel)
};
using WorldUiTextMonoProvider = MonoProvider<WorldUiTextProvider>;

struct DamageWorldUiData {
    float DamageValue = 0.0f;
    bool IsThisCrit = false;
};

} // namespace Client
