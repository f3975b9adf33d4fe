/*
 * Tests routines, cancellation and tweens against a clock that is stepped by hand. In the Async
 * fixture a routine adds a letter to Notes when its wait ends, so the string records the order of
 * events, while Slide moves Value by a tween. Owner is held by a pointer so that a test can
 * destroy it, and with it the routines and tweens bound to it.
 */
#include "engine/async/scheduler.hpp"
#include "engine/async/tween.hpp"
#include "engine/core/time.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

class Async : public testing::Test {
protected:
    /// Writes the letter when the wait is over, or a dash when it was cancelled.
    Task<> Note(Wait wait, char letter) {
        const bool isOver = co_await wait;
        Notes += isOver ? letter : '-';
    }

    Tween Slide(float goal, float seconds) {
        return Tweens::To(
            *Owner, [this] { return Value; }, [this](float value) { Value = value; }, goal, seconds);
    }

    std::string Notes;
    float Value = 0.0f;
    TestRun Run;
    std::unique_ptr<Object> Owner = std::make_unique<Object>();
};

TEST_F(Async, WaitsEndAtTheirMomentAndOnlyScaledOnesStandStill) {
    CompletionSource answer;
    StartRoutine(*Owner, Note(Wait::Seconds(1), 's'));
    StartRoutine(*Owner, Note(Wait::UnscaledSeconds(1), 'u'));
    StartRoutine(*Owner, Note(answer.Completion(), 'c'));
    StartRoutine(*Owner, Note(Wait::EndOfFrame(), 'e'));
    StartRoutine(*Owner, Note(Wait::Frames(1), 'f'));
    StartRoutine(*Owner, Note(Wait::StartOfFrame(), 'b'));
    StartRoutine(*Owner, Note(Wait::Until([] { return true; }), 'a'));
    EXPECT_EQ(Notes, "a");
    Time::SetScale(0);
    // The unscaled second falls due on step 60 and not on 59, so a step is a sixtieth of a second
    // whatever the time scale.
    Run.Step(59);
    EXPECT_EQ(Notes, "abfe");
    Run.Step();
    EXPECT_EQ(Notes, "abfeu");
    Time::SetScale(2);
    answer.Complete();
    // At scale 2, 30 steps of a sixtieth add up to the one scaled second that s waits for.
    Run.Step(30);
    EXPECT_EQ(Notes, "abfeucs");
    EXPECT_EQ(Scheduler::Get().RoutineCount(), 0);
}

TEST_F(Async, CancellingResumesAtOnceAndLeavesLaterTokensAlone) {
    CancellationSource source;
    const CancellationToken old = source.Token();
    StartRoutine(*Owner, Note(Wait::Seconds(1, old), 'a'));
    source.Cancel();
    EXPECT_EQ(Notes, "-");
    // The old token stays cancelled, so b ends with a dash, while a token fetched after the
    // cancelling waits its full second.
    StartRoutine(*Owner, Note(Wait::Seconds(1, old), 'b'));
    StartRoutine(*Owner, Note(Wait::Seconds(1, source.Token()), 'c'));
    Run.Wait(1);
    EXPECT_EQ(Notes, "--c");
}

Task<> Hold(std::shared_ptr<int> count) {
    for (;;) {
        co_await Wait::Frames(1);
        ++*count;
    }
}

TEST_F(Async, ARoutineThatIsStoppedOrLosesItsOwnerIsDroppedWithItsLocals) {
    const auto count = std::make_shared<int>(0);
    const Object survivor;
    StartRoutine(*Owner, Hold(count));
    const RoutineHandle stopped = StartRoutine(survivor, Hold(count));
    Run.Step();
    Owner.reset();
    StopRoutine(stopped);
    Run.Step(3);
    // Both routines counted once, in the single step before they were dropped. A use count of 1
    // shows that their copies of the pointer went with them.
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(count.use_count(), 1);
}

Task<int> Halve(int number) {
    co_await Wait::Frames(1);
    co_return number % 2 == 0 ? number / 2 : throw std::runtime_error("an odd number");
}

Task<> KeepHalving(int* number) {
    for (;;) {
        *number = co_await Halve(*number);
    }
}

TEST_F(Async, ResultsAndFailuresPassUpThroughAwaitedTasks) {
    Run.Log.Expect("an odd number");
    int number = 12;
    StartRoutine(*Owner, KeepHalving(&number));
    Run.Step(5);
    // 12 becomes 6 and then 3; halving 3 throws, so the assignment is skipped and number keeps its
    // value.
    EXPECT_EQ(number, 3);
    EXPECT_EQ(Run.Log.Count("an odd number"), 1);
}

TEST_F(Async, ASequenceOfTweensStartsEachFromWhereTheLastEnded) {
    const Tween first = Slide(8, 1);
    Slide(4, 1).After(first).WithEase(Ease::Linear).BackAndForth(2).OnComplete([this] { Notes += 'd'; });
    // The first tween eases from 0 to 8, passing 6 at half time. The second runs evenly from 8 to
    // 4 and back, a second each way, so the half-second samples read 6, 4 and 6 before it ends at
    // 8.
    for (const float expected : {6.0f, 8.0f, 6.0f, 4.0f, 6.0f}) {
        Run.Wait(0.5f);
        EXPECT_NEAR(Value, expected, 0.01f);
    }
    Run.Wait(1);
    EXPECT_EQ(Value, 8.0f);
    EXPECT_EQ(Notes, "d");
}

TEST_F(Async, OnlyUnscaledAndInstantTweensEndWhileTimeStandsStill) {
    Time::SetScale(0);
    const Tween scaled = Tweens::Between(*Owner, 0.0f, 1.0f, 0.1f, [](float) {});
    Slide(3, 0.1f).OnUnscaledTime();
    Run.Wait(0.5f);
    EXPECT_EQ(Value, 3.0f);
    Slide(5, 0);
    Run.Step();
    EXPECT_EQ(Value, 5.0f);
    EXPECT_TRUE(scaled.IsRunning());
}

Task<> NoteFinish(Task<bool> finish, std::string* notes) {
    const bool hasFinished = co_await finish;
    *notes += hasFinished ? 'f' : '-';
}

TEST_F(Async, ATweenThatIsRewoundCancelledOrOrphanedNeverCompletes) {
    const auto begin = [this] {
        const Tween tween = Slide(Value + 8, 1).OnComplete([this] { Notes += 'd'; });
        Run.Wait(0.5f);
        return tween;
    };
    begin();
    Slide(20, 1);
    Run.Step(5);
    Tweens::Rewind(*Owner);
    // Two tweens have moved Value by now; rewinding returns to where the first began and not to
    // where the second took over.
    EXPECT_EQ(Value, 0.0f);

    CancellationSource source;
    StartRoutine(*Owner, NoteFinish(Finish(begin(), source.Token()), &Notes));
    source.Cancel();
    begin();
    Owner.reset();
    Run.Wait(1);
    // Each begin() covers 6 of its 8 in half a second: the cancelled tween stops at 6, and the
    // orphaned one at 6 + 6 = 12.
    EXPECT_NEAR(Value, 12.0f, 0.01f);
    EXPECT_EQ(Notes, "-");
}

} // namespace
} // namespace Testing
