/*
 * Checks that a countdown turns into an event when it runs out, that the event lasts one frame,
 * and how both behave when a timer is removed, set again or held by a stopped clock.
 */
#include "game/systems/core/timer_system.hpp"

#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

using Timers = Workbench;
using Countdown = Timer<StartTimer>;
using Done = TimerDoneEvent<StartTimer>;

TEST_F(Timers, EachRunsOutOnceAndItsEventLastsOneFrame) {
    Use<TimerSystem<StartTimer>>();
    const Entity instant = World.NewEntity().Set(Countdown{0.001f});
    const Entity repeated = World.NewEntity().Set(Countdown{0.04f});
    // The second timer is of a type no system handles here; it keeps the entity alive once the
    // countdown is removed.
    const Entity cancelled = World.NewEntity().Set(Countdown{0.04f}).Set(Timer<ImpactTimer>{0.01f});
    Play();
    EXPECT_TRUE(instant.Has<Done>() && !instant.Has<Countdown>());
    cancelled.Remove<Countdown>();
    Play();
    // The instant entity held nothing but its event, so it ends along with it. At about a sixtieth
    // of a second per frame, 0.04 runs out in the third.
    EXPECT_FALSE(instant.IsAlive() || repeated.Has<Done>());
    Play();
    EXPECT_TRUE(repeated.Has<Done>() && !cancelled.Has<Done>());

    repeated.Set(Countdown{1.0f});
    Play();
    EXPECT_FALSE(repeated.Has<Done>());
    EXPECT_FLOAT_EQ(repeated.Get<Countdown>().Value, 1.0f - kFrame);
}

TEST_F(Timers, OnlyOneAtZeroRunsOutWhileTimeStandsStill) {
    Use<TimerSystem<StartTimer>>();
    Time::SetScale(0);
    // Starts at 0 and so is done without any time passing.
    const Entity zero = World.NewEntity().Add<Countdown>();
    const Entity waiting = World.NewEntity().Set(Countdown{0.001f});
    Play();
    EXPECT_TRUE(zero.Has<Done>());
    EXPECT_EQ(waiting.Get<Countdown>().Value, 0.001f);
}

} // namespace
} // namespace Testing
