/*
 * Follows an interaction with a chest from being taken to its reward and reload, and the ways it
 * can be refused or interrupted. ChestTakenBy() adds the user and InUseMarker, which is all the
 * systems need to start; they then drive the timer, the progress view and the markers on both
 * chest and user. The tests play a number of frames and check which markers are left.
 */
#include "game/components/car.hpp"
#include "game/dormant/systems/interaction_systems.hpp"
#include "game/systems/core/timer_system.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

class Interactions : public Workbench {
protected:
    Interactions() {
        Use<TimerSystem<TimerInteraction>, TimerSystem<TimerReloadInteraction>, InteractionInitSystem,
            TemplateInteractionProcessSystem, InteractionUpdateViewSystem, InteractionDoneSystem,
            InteractionReloadSystem, InteractionRewardSystem, PlayerInterruptInteractionProcessesSystem>();
    }

    Entity ChestTakenBy(Entity user) {
        const Entity chest = Spawn(R"(
InteractionMonoProvider: {Trigger: Trigger, InteractionTime: 4}
InteractionViewMonoProvider: {InteractionViewSceneObject: Bar, ProgressImage: Bar, ProgressPercentText: Text}
Children: [{Name: Trigger}, {Name: Bar, Active: false, Rect: {}, Image: {}}, {Name: Text, Rect: {}, Label: {}}])");
        return chest.Set(InteractionUser{user}).Add<InUseMarker>();
    }

    const Entity Player = Spawn("{Position: [3, 0, 0], PlayerTagMonoProvider: {}}");
};

TEST_F(Interactions, OneRunsItsTimeOnceAndIsReadyAgainAfterItsReload) {
    const Entity chest = ChestTakenBy(Player);
    const InteractionViewProvider& view = chest.Get<InteractionViewProvider>();
    const SceneObject& trigger = *chest.Get<InteractionProvider>().Trigger;
    // At 60 frames a second, 180 frames are 3 of the 4 seconds, or 75%; one more frame goes to
    // starting.
    Play(181);
    EXPECT_THAT(ObjectOf(chest).Forward(), IsAt(kRight));
    EXPECT_TRUE(Player.Has<InAnimationProcessMarker>() && view.InteractionViewSceneObject->IsActiveSelf());
    EXPECT_FALSE(chest.Has<ReadyToInteract>());
    EXPECT_NEAR(view.ProgressImage->FillAmount, 0.75f, 1e-3f);
    EXPECT_EQ(view.ProgressPercentText->Text(), " 75.0%");

    Play(65);
    EXPECT_FALSE(trigger.IsActiveSelf() || view.InteractionViewSceneObject->IsActiveSelf());
    EXPECT_FALSE(Player.Has<InAnimationProcessMarker>() || chest.Has<InteractionUser>() || chest.Has<InUseMarker>());
    EXPECT_FALSE(chest.Has<Timer<TimerInteraction>>()) << "a second countdown would cut the next user's short";
    EXPECT_EQ(Count<ShowLevelForInteractionRequest>(), 1);

    // The test shortens the reload with its own timer: 0.1 seconds are 6 frames, so 10 are enough.
    chest.Set(Timer<TimerReloadInteraction>{0.1f});
    Play(10);
    EXPECT_TRUE(trigger.IsActiveSelf() && chest.Has<ReadyToInteract>() && !chest.Has<InteractionDoneMarker>());
}

TEST_F(Interactions, OneThatNeedsALevelIsRefused) {
    const Entity chest = ChestTakenBy(Player).Set(EntityLevelProvider{3});
    Play();
    // The player has no level component, so level 3 is not met. The request still appears, to show
    // the level needed, but the chest is released and no countdown starts.
    const auto request = Filter<ShowLevelForInteractionRequest>{World}.First().Get<ShowLevelForInteractionRequest>();
    EXPECT_EQ(request.NeededLevel, 3);
    EXPECT_FALSE(request.IsWeHaveNeededLevel || chest.Has<InUseMarker>() || chest.Has<Timer<TimerInteraction>>());
}

TEST_F(Interactions, AnInterruptCancelsOnlyThePlayers) {
    const Entity players = ChestTakenBy(Player);
    const Entity others = ChestTakenBy(Spawn("Position: [0, 0, 3]"));
    // Both interactions must be running before the event arrives. The 250 frames afterwards exceed
    // the full 4 seconds, so the other user finishes, and the player's chest is shown to be
    // cancelled and not just delayed.
    Play();
    World.NewEntity().Add<InterruptInteractionProcessEvent>();
    Play(250);
    EXPECT_FALSE(players.Has<InteractionDoneMarker>() || players.Has<InUseMarker>() ||
                 Player.Has<InAnimationProcessMarker>());
    EXPECT_TRUE(others.Has<InteractionDoneMarker>());
    EXPECT_EQ(Count<InterruptInteractionProcessEvent>(), 0);
}

} // namespace
} // namespace Testing
