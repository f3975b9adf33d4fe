#pragma once

#include "engine/widgets/canvas.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/controls/action_button.hpp"
#include "game/data/kinds.hpp"

namespace Client {

/// What a tutorial step points at.
struct TutorialProvider {
    Client::TutorialStep TutorialStep{};
    Ref<SceneObject> TutorialHand; ///< May be empty.
    bool IsUiTutorial = false;
    Ref<Canvas> UiElementCanvas; ///< Lifted above the step's overlay while the step lasts.
    Ref<ActionButton> Button;    ///< Completes the step.
    int SavedSortingOrder = 0;

    FIELDS(TutorialStep, TutorialHand, IsUiTutorial, UiElementCanvas, Button, SavedSortingOrder)
};
using TutorialMonoProvider = MonoProvider<TutorialProvider>;

/// On a target while its step waits for the player.
struct ArmedMarker {};

/// Ignored for a step that is armed or done.
struct StartTutorialRequest {
    Client::TutorialStep TutorialStep{};
};

struct CompleteTutorialRequest {
    Client::TutorialStep TutorialStep{};
};

} // namespace Client
