#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/timers.hpp"

namespace Client {

NAMED_ENUM(InteractionType, Hide, TakeMoney);

/// Something that takes a while to use, and is then spent until it has reloaded.
struct InteractionProvider {
    Client::InteractionType InteractionType{};
    Ref<SceneObject> Trigger;     ///< Hidden while it is spent.
    float InteractionTime = 0.0f; ///< Seconds.
    int Level = 0;

    FIELDS(InteractionType, Trigger, InteractionTime, Level)
};
using InteractionMonoProvider = MonoProvider<InteractionProvider>;

struct InteractionViewProvider {
    Ref<SceneObject> InteractionViewSceneObject;
    Ref<Image> ProgressImage;
    Ref<Label> ProgressPercentText;

    FIELDS(InteractionViewSceneObject, ProgressImage, ProgressPercentText)
};
using InteractionViewMonoProvider = MonoProvider<InteractionViewProvider>;

struct EntityLevelProvider {
    int Level = 0; ///< What a user needs.

    FIELDS(Level)
};
using EntityLevelMonoProvider = MonoProvider<EntityLevelProvider>;

struct EntityLevelViewProvider {
    Ref<SceneObject> Panel;
    Ref<Label> LevelText;
    Ref<SceneObject> LockImage;

    FIELDS(Panel, LevelText, LockImage)
};
using EntityLevelViewMonoProvider = MonoProvider<EntityLevelViewProvider>;

// On the interaction.

struct ReadyToInteract {};

/// Whoever gives an interaction its user also adds `InUseMarker`, and takes the user away again if it is refused.
struct InteractionUser {
    Entity Value;
};

struct InteractionDoneMarker {};
struct TimerInteraction : TimerKind {};
struct TimerReloadInteraction : TimerKind {};

// On the user.

struct InInteraction {
    Entity Interaction;
};

struct InAnimationProcessMarker {};

// On entities of their own.

struct InteractionDoneEvent {
    Entity Interaction;
    double Reward = 0.0;
};

struct InterruptInteractionProcessEvent {};

struct ShowLevelForInteractionRequest {
    EntityLevelViewProvider NeededProvider;
    EntityLevelViewProvider OurProvider;
    int NeededLevel = 0;
    int OurLevel = 0;
    bool IsWeHaveNeededLevel = false;
};

} // namespace Client
