/*
 * Raises events whose handlers add, remove and destroy things in the middle of the raise, and
 * checks which handlers still run then and which run the next time.
 */
#include "engine/core/event.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

struct Listener : Object {
    int Heard = 0;
    void Hear() { ++Heard; }
    void HearTwice() { Heard += 2; }
};

TEST(Event, ChangesMadeWhileItIsRaisedCountFromTheNextTimeButADeadOwnerIsNeverCalled) {
    Event<> event;
    Listener removed;
    Listener added;
    auto doomed = std::make_unique<Listener>();
    // Runs first, so it changes a raise in progress: removed is still called once, and added is
    // first called by the second raise. It runs three times, yet added ends at 2, so AddUnique
    // must not stack entries.
    event.Add(&added, [&] {
        event.Remove(&removed, &Listener::Hear);
        event.AddUnique(&added, &Listener::Hear);
        doomed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(doomed.get(), [] { ADD_FAILURE() << "called after its owner's end"; });

    event.Raise();
    EXPECT_EQ(std::pair(removed.Heard, added.Heard), std::pair(1, 0));
    event.Raise();
    event.Raise();
    EXPECT_EQ(std::pair(removed.Heard, added.Heard), std::pair(1, 2));
}

TEST(Event, RemovingTakesOnlyThatMethodOfThatOwner) {
    Event<> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::Hear);
    event.Add(&first, &Listener::HearTwice);
    event.Add(&second, &Listener::Hear);
    event.Remove(&first, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(std::pair(first.Heard, second.Heard), std::pair(2, 1));
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Listener listener;
    event->Add(&listener, [&] { event.reset(); });
    // Still called after the event is gone, so a raise must not depend on the event object
    // outliving it.
    event->Add(&listener, &Listener::Hear);
    event->Raise();
    EXPECT_EQ(listener.Heard, 1);
}

} // namespace
} // namespace Testing
