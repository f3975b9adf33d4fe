/*
 * Follows objects from template to despawn, both pooled and unpooled, and checks that object and
 * entity end together. The fixture declares one pooled and one plain template and builds the pool,
 * the clean-up service and the factory on top of them. Tests spawn through the factory, despawn,
 * and step the game before they look at what is left. Two more tests put timers and spawn points
 * in front of the same factory.
 */
#include "game/services/template_factory.hpp"

#include "game/components/motion.hpp"
#include "game/services/vfx_service.hpp"
#include "game/systems/core/spawn_systems.hpp"
#include "game/systems/core/timer_system.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

// Members are initialised in the order of declaration, and that order matters: Bullet registers
// its pool in the shared data before Pools is built from it, and Factory needs both services.
class Spawning : public Workbench {
protected:
    // The fields are pasted between the braces as they are, so they must be a comma-separated list
    // without braces of its own.
    static Asset<ObjectTemplate> EntityTemplate(const std::string& fields) {
        return Content::Parse<ObjectTemplate>("{MonoEntity: {}, SceneObjectMonoProvider: {}, " + fields + "}");
    }

    Asset<ObjectTemplate> Pooled(int count, const Asset<ObjectTemplate>& original) {
        Shared.StaticData->TemplateData.PoolTemplateData.Add(original, count);
        return original;
    }

    Entity Make(const Asset<ObjectTemplate>& original, Transform* parent = nullptr) {
        return Factory.Spawn(original, {1, 2, 3}, kNoRotation, parent);
    }

    const Asset<ObjectTemplate> Bullet =
        Pooled(2, EntityTemplate("Name: Bullet, Scale: 2, Rigidbody: {}, RigidbodyMonoProvider: ."));
    const Asset<ObjectTemplate> Zombie = EntityTemplate("Name: Zombie");
    PoolService Pools{Shared};
    CleanService Cleaner{Pools};
    TemplateFactory Factory{World, Pools, Cleaner};
};

TEST_F(Spawning, APoolGrowsWhenEmptyAndReusesTheCopyParkedLongest) {
    // One more than the pool of two holds, so the third makes it grow.
    const std::array bullets{Make(Bullet), Make(Bullet), Make(Bullet)};
    SceneObject& second = ObjectOf(bullets[1]);
    SceneObject& first = ObjectOf(bullets[0]);
    second.GetComponent<Rigidbody>().SetVelocity(kForward);
    // Bullet 1 is despawned first, then twice more, once by entity and once by object. It must be
    // parked a single time, ahead of 0 and 2.
    for (const int index : {1, 1, 0, 2}) {
        Factory.Despawn(bullets[index]);
    }
    Factory.Despawn(second);
    Run.Step();
    EXPECT_EQ(World.EntityCount(), 0);
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_EQ(second.Parent()->Name, "Pool - [Bullet]");
    EXPECT_EQ(second.Parent()->Children().size(), 3u);

    // A parent that is moved and scaled must not affect the copy: it keeps the world position
    // asked for and the template's own scale of 2.
    SceneObject& giant = Run.Place("{Position: [9, 9, 9], Scale: 5}");
    const Entity reborn = Make(Bullet, &giant);
    Factory.Despawn(bullets[1]); // A stale handle must not take the copy from its new entity.
    EXPECT_EQ(&ObjectOf(reborn), &second);
    EXPECT_TRUE(second.IsActiveInHierarchy());
    EXPECT_THAT(second.Position(), IsAt({1, 2, 3}));
    EXPECT_THAT(second.LocalScale(), IsAt({2, 2, 2}));
    EXPECT_THAT(second.GetComponent<Rigidbody>().Velocity(), IsAt({}));
    EXPECT_EQ(&ObjectOf(Make(Bullet)), &first);
    // Takes the third and last parked copy. A duplicate entry for the second one would still be
    // left in the pool.
    Make(Bullet);
    EXPECT_FALSE(Pools.IsTemplateHaveFreeObjectsInPool(Bullet)) << "a copy that was put back twice is parked once";
}

TEST_F(Spawning, TheLevelTakesEverythingSpawnedBelowItAlong) {
    const Entity level =
        Make(EntityTemplate("MonoEntitiesContainer: [Target], Children: [{Name: Target, MonoEntity: {}}]"));
    const Ref<SceneObject> object = &ObjectOf(level);
    Factory.SetDefaultParent(object.Get());
    Make(Zombie, object.Get());
    Make(Bullet, object.Get());
    EXPECT_EQ(Factory.SpawnGo(Zombie, {}, kNoRotation, nullptr).Parent(), object.Get());
    // Without a parent, an entity spawned this way stays outside the level, while SpawnGo above
    // falls back to the default parent. The five entities are the level, its Target, a zombie, a
    // bullet and this one; SpawnGo adds none.
    const Entity outsider = Make(Zombie);
    EXPECT_EQ(World.EntityCount(), 5);

    Factory.Despawn(level);
    Run.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(World.AllEntities(), std::vector{outsider});
    EXPECT_NE(&ObjectOf(Make(Bullet)), &ObjectOf(Make(Bullet))) << "the pool makes up for the copy it lost";
}

TEST_F(Spawning, AnEffectEndsOnTimeEvenWhenItsObjectWentFirst) {
    Systems.Inject(Factory);
    Use<TimerSystem<DespawnTimer>, DespawnAtTimerSystem>();
    Shared.BalanceData->DespawnVfxTime = 0.5f;
    const VfxService effects{Shared, Factory};
    const Ref<SceneObject> object = &ObjectOf(effects.CreateVFX(Zombie, {}));
    // Destroys the object only. Its entity remains until the timer ends, so both still count after
    // 28 frames, just short of the half second that about 30 frames make.
    ObjectOf(effects.CreateVFX(Bullet, {})).Destroy();
    Play(28);
    EXPECT_EQ(World.EntityCount(), 2);
    Play(4);
    EXPECT_EQ(World.EntityCount(), 0);
    EXPECT_FALSE(object);
}

TEST_F(Spawning, ASpawnPointPlacesOneCopyOnceItIsActive) {
    Systems.Inject(Factory);
    Use<SpawnPointSystem>();
    // The copy takes its position from Spot but becomes a child of the point itself. While the
    // point is inactive nothing is spawned, and the extra frames after activation show that it
    // happens once.
    const Entity point =
        Spawn("{Active: false, SpawnPointMonoProvider: Spot, Children: [{Name: Spot, Position: [0, 0, 4]}]}");
    point.Set(SpawnPointDataProvider{Zombie, 7});
    Play(3);
    EXPECT_EQ(Count<SpawnData>(), 0);
    ObjectOf(point).SetActive(true);
    Play(3);
    ASSERT_EQ(Count<SpawnData>(), 1);
    const Entity placed = Filter<SpawnData>{World}.First();
    EXPECT_EQ(placed.Get<SpawnData>().Id, 7);
    EXPECT_EQ(ObjectOf(placed).Parent(), &ObjectOf(point));
    EXPECT_THAT(PositionOf(placed), IsAt({0, 0, 4}));
}

} // namespace
} // namespace Testing
