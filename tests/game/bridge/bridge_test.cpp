/*
 * Checks the tie between scene objects and entities: what provision copies, how lookups and
 * clean-up treat a missing partner, and how physics contacts become events. Spawn places an object
 * and gives it an entity, whereas Place gives it none, so objects without an entity can stand
 * beside the others.
 */
#include "game/bridge/contact_providers.hpp"
#include "game/bridge/ecs_helpers.hpp"
#include "game/components/spawning.hpp"
#include "game/services/game_cleaner.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

using Bridge = Workbench;

TEST_F(Bridge, EachProvisionCopiesTheRecordsOfThatObjectAfresh) {
    const Entity first = Spawn("{SpawnPointDataMonoProvider: {Id: 4}, Children: [{SpawnPointMonoProvider: .}]}");
    // Changes the entity's copy only: the object keeps its 4 and hands that to second.
    first.Get<SpawnPointDataProvider>().Id = 9;
    const Entity second = World.NewEntity();
    ObjectOf(first).GetComponent<MonoEntity>().Provide(second);

    EXPECT_EQ(EntityOf(ObjectOf(first)), second);
    EXPECT_EQ(first.Get<SpawnPointDataProvider>().Id, 9);
    EXPECT_EQ(second.Get<SpawnPointDataProvider>().Id, 4);
    // The SpawnPointMonoProvider sits on the child, and providing the parent does not collect it.
    EXPECT_THAT([&] { EcsHelpers::Req<SpawnPointProvider>(second); },
                testing::ThrowsMessage<std::logic_error>("Entity has no Client.SpawnPointProvider component."));
}

TEST_F(Bridge, AskingForTheObjectOfAnEntityWithoutOneChangesNothing) {
    const Entity bare = EcsHelpers::NewEntityWith(World, SpawnPointDataProvider{{}, 3});
    EXPECT_THROW(ObjectOf(bare), std::logic_error);
    // An empty link left by the failed lookup would make bare look like an entity whose object is
    // gone.
    EXPECT_FALSE(bare.Has<SceneObjectProvider>());

    GameCleaner{World}.CleanAfterUnload();
    EXPECT_TRUE(bare.IsAlive()) << "the sweep after a swap takes only entities whose object is gone";
}

TEST_F(Bridge, AContainerListsInactiveChildrenTooAndSparesThoseWhoseEntityIsDead) {
    auto& container = Place<MonoEntitiesContainer>(R"({MonoEntity: {}, MonoEntitiesContainer: {}, Children: [
        {MonoEntity: {}, Name: Spared}, {MonoEntity: {}, Active: false, Children: [{MonoEntity: {}}]}]})");
    container.GetAllChildren();
    container.ProvideMonoEntityChildren(World);
    // Spared, the inactive child and that one's child make 3; the container itself gets no entity
    // here.
    EXPECT_EQ(World.EntityCount(), 3);

    container.MonoEntities[0]->Entity.Destroy();
    container.DisposeMonoEntityChildren();
    // Objects leave at the step; Spared stays because its entity was dead before the disposal.
    Run.Step();
    EXPECT_EQ(World.EntityCount(), 0);
    ASSERT_EQ(container.Owner().Children().size(), 1u);
    EXPECT_EQ(container.Owner().Child(0).Name, "Spared");
}

TEST_F(Bridge, CollisionsBecomeEventsAndOnlyStaysOutliveTheEntity) {
    const std::string yaml = R"({Name: Crate, Position: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {},
        CollisionEnterMonoProvider: {}, CollisionStayMonoProvider: {}})";
    Run.Place(yaml).SetPosition({9, 0.5f, 0}); // Never provided, so never heard of.
    const Entity crate = Spawn(yaml);
    Steps(5);
    const CollisionEnterEvent event = crate.Get<CollisionEnterEvent>();
    EXPECT_EQ(event.Sender, crate);
    EXPECT_EQ(event.CollisionName + event.Collision.Other->Owner().Name, "CrateGround");

    const int stays = Count<CollisionStayEvent>();
    crate.Destroy();
    Steps(3);
    // The enter event sits on the crate's entity, but stays are kept apart from it: the object
    // still rests on the ground and adds one per step.
    EXPECT_EQ(Count<CollisionStayEvent>(), stays + 3);
}

TEST_F(Bridge, ATriggerReportsWhatPassesThroughWhileItsEntityLives) {
    const std::string yaml = R"({Position: [0, 5, 0], BoxCollider: {IsTrigger: true},
        TriggerEnterMonoProvider: {}, TriggerExitMonoProvider: {}, TriggerStayMonoProvider: {}})";
    // This gate's object stays in place without an entity and must add nothing to the final count
    // of 1.
    Spawn(yaml).Destroy();
    const Entity gate = Spawn(yaml);
    const Collider& ball = Place<Collider>("{Position: [0, 6.2, 0], Rigidbody: {}, SphereCollider: {}}");
    // With a unit box, a ball of radius 0.5 and gravity of 9.81, contact lasts from about 0.2 to
    // 0.67 seconds, so 0.4 falls within it and 0.9 after it.
    Run.Wait(0.4f);
    EXPECT_EQ(gate.Get<TriggerEnterEvent>().Collider, &ball);
    EXPECT_TRUE(gate.Has<TriggerStayEvent>() && !gate.Has<TriggerExitEvent>());
    Run.Wait(0.5f);
    EXPECT_EQ(gate.Get<TriggerExitEvent>().Sender, &ObjectOf(gate));
    EXPECT_EQ(World.EntityCount(), 1);
}

} // namespace
} // namespace Testing
