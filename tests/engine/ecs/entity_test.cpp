/*
 * Exercises entities, filters over them and the systems that use both. An entity lives as long as
 * it has a component, and handles to it must stay dead after its index is reused. Filters are
 * changed in the middle of a pass, first by hand and then at random against a plain search. The
 * last test runs nested system lists and reads the order of events from one shared string.
 */
#include "engine/core/random.hpp"
#include "engine/ecs/system_list.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

using testing::ElementsAre;

struct Number {
    int Value = 0;
};
struct Marked {};
struct Hidden {};

TEST(Entity, EndsWithItsLastComponentAndItsHandleNeverComesBackToLife) {
    auto world = std::make_unique<EntityWorld>();
    const Entity old = world->NewEntity().Set(Number{5}).Add<Marked>();
    // Marked is still there, so the entity outlives this removal; taking Marked away as well is
    // what ends it.
    old.Remove<Number>();
    EXPECT_TRUE(old.IsAlive());
    old.Remove<Marked>();

    const Entity successor = world->NewEntity().Add<Number>();
    // The new component must start at its default, not with the 5 left by the dead entity.
    EXPECT_EQ(successor.Get<Number>().Value, 0);
    EXPECT_FALSE(old.IsAlive() || old.Has<Number>());
    EXPECT_THROW(old.Get<Number>(), std::logic_error);
    // Destroying through a dead handle must do nothing, above all not to an entity that now has
    // the same index.
    old.Destroy();
    EXPECT_TRUE(successor.IsAlive());

    world.reset();
    // Handles from the old world must stay dead even if the new one lies at the same address and
    // hands out the same indices.
    world = std::make_unique<EntityWorld>();
    world->NewEntity().Add<Number>();
    EXPECT_FALSE(old.IsAlive() || successor.IsAlive());
}

TEST(Entity, AReferenceToAComponentSurvivesAThousandOthers) {
    EntityWorld world;
    const Entity first = world.NewEntity();
    // The entity has no Number yet, so Get adds one; on a dead handle it throws instead.
    // Components must not move when their storage grows, or this pointer would dangle.
    const Number* number = &first.Get<Number>();
    for (int other = 0; other < 1000; ++other) {
        world.NewEntity().Set(Number{other});
    }
    EXPECT_EQ(&first.Get<Number>(), number);
}

TEST(Filter, APassSkipsTheLostAndLeavesNewcomersForTheNext) {
    EntityWorld world;
    std::vector<Entity> entities;
    for (int value = 0; value < 5; ++value) {
        entities.push_back(world.NewEntity().Set(Number{value}).Add<Marked>());
    }
    const Filter<Number, Marked, Without<Hidden>> filter{world};
    std::vector<int> visited;
    // The first visit, to 0, changes the rest. 1 is dead and 2 has lost Marked, so both are
    // skipped; 3 has merely gained Hidden and is still visited; 9 waits. The pass gives 0, 3, 4
    // and the next one 0, 4, 9 in some order.
    for (auto [entity, number] : filter) {
        if (visited.empty()) {
            entities[1].Destroy();
            world.NewEntity().Set(Number{9}).Add<Marked>(); // Takes over the dead one's index.
            entities[2].Remove<Marked>();
            entities[3].Add<Hidden>();
            for ([[maybe_unused]] auto inner : filter) { // Its end is not the end of the outer pass.
            }
        }
        visited.push_back(number.Value);
    }
    EXPECT_THAT(visited, ElementsAre(0, 3, 4));

    visited.clear();
    for (auto [entity, number] : filter) {
        visited.push_back(number.Value);
    }
    EXPECT_THAT(visited, testing::UnorderedElementsAre(0, 4, 9));
}

TEST(Filter, AgreesWithASearchAfterAnyChangesInsideAndOutsidePasses) {
    EntityWorld world;
    const Filter<Marked, Without<Hidden>> filter{world};
    RandomStream dice{1};
    std::vector<Entity> entities(12);
    // Returns a reference so that a dead entry can be overwritten with a new entity.
    const auto pick = [&]() -> Entity& { return entities[dice.Range(0, 12)]; };
    const auto change = [&] {
        Entity& entity = pick();
        // A dead entry is refilled; a living one gets one of six changes, where 5 falls to the
        // default and moves its components to another entity, possibly itself.
        switch (entity.IsAlive() ? dice.Range(0, 6) : -1) {
        case -1: entity = world.NewEntity().Add<Marked>(); break;
        case 0: entity.Add<Marked>(); break;
        case 1: entity.Remove<Marked>(); break;
        case 2: entity.Add<Hidden>(); break;
        case 3: entity.Remove<Hidden>(); break;
        case 4: entity.Destroy(); break;
        default:
            if (const Entity receiver = pick(); receiver.IsAlive()) {
                entity.MoveTo(receiver);
            }
        }
    };
    for (int round = 0; round < 2000; ++round) {
        change();
        for (const Entity entity : filter) {
            // Hidden is not checked, because an entity that gains it during the pass may still be
            // visited.
            ASSERT_TRUE(entity.Has<Marked>());
            change();
            change();
        }
        std::vector<Entity> members;
        for (const Entity entity : filter) {
            members.push_back(entity);
        }
        // The slow but plain answer to compare with. Order is left open, so the two lists need
        // only be permutations of each other.
        std::vector<Entity> matching = world.AllEntities();
        std::erase_if(matching, [](Entity entity) { return !entity.Has<Marked>() || entity.Has<Hidden>(); });
        ASSERT_TRUE(std::ranges::is_permutation(members, matching)) << "round " << round;
    }
}

/// Writes its letter and how many entities are marked.
template <char Letter>
class Reporter final : public System {
    void Init() override { *_report += Letter; }
    void Run() override { *_report += Letter + std::to_string(_marked.Count()); }

    Injected<std::string> _report{this};
    Filter<Marked> _marked{this};
};

// Throws in the middle of a pass, so the filter has to notice the end of that pass although the
// loop is left by an exception. Otherwise the two new entities would not be counted by the system
// that runs next.
class FailingMarker final : public System {
    void Run() override {
        World().NewEntity().Add<Marked>();
        World().NewEntity().Add<Marked>();
        for ([[maybe_unused]] const Entity entity : _marked) {
            throw std::runtime_error("out of fuel");
        }
    }

    Filter<Marked> _marked{this};
};

TEST(SystemList, RunsNestedListsInOrderPastAFailureAndRemovesEventsAtTheirPlace) {
    TestRun run;
    run.Log.Expect("out of fuel");
    EntityWorld world;
    std::string report;
    auto inner = std::make_unique<SystemList>(world, "Inner");
    inner->Add<FailingMarker, Reporter<'b'>>();
    SystemList outer{world, "Outer"};
    // Inject comes before Init because Init already writes to the string, also in the nested list.
    // Init gives abc. Each run then gives a0 before the marking, b2 after it despite the
    // exception, and c0 once OneFrame has removed Marked. The entities had nothing else, so they
    // end there.
    outer.Add<Reporter<'a'>>().Add(std::move(inner)).OneFrame<Marked>().Add<Reporter<'c'>>().Inject(report).Init();
    outer.Run();
    outer.Run();
    EXPECT_EQ(report, "abca0b2c0a0b2c0");
    EXPECT_EQ(world.EntityCount(), 0);
    EXPECT_EQ(run.Log.Count("out of fuel"), 2);
}

} // namespace
} // namespace Testing
