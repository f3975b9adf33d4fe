/*
 * Checks how scene objects live and relate: the order of component callbacks, parenting, copies of
 * templates, unloading and motion along a spline. The tests build objects from short YAML texts
 * inside a TestRun and call Step to let put-off work, such as destruction, happen. Two small
 * components serve as probes, one logging its callbacks and the other holding references for a
 * template to fill.
 */
#include "engine/scene/scenes.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/content/content.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/spline.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Testing::TestRun;

struct Diary final : Component {
    // Shared by the instances and kept between runs, so a test clears it first.
    static inline std::string Entries;

    void OnWake() override { Entries += "wake "; }
    void OnEnable() override { Entries += "enable "; }
    void OnStart() override { Entries += "start "; }
    void OnFrame() override { Entries += "frame "; }
    void OnDisable() override { Entries += "disable "; }
    void OnDestroy() override { Entries += "destroy "; }
};

struct Pointing final : Component {
    Ref<SceneObject> Target;
    OrderedMap<std::string, Ref<Pointing>> Peers;
    int Number = 0;
    FIELDS(Target, Peers, Number)
};

// Waking and starting happen once, at the first activation, while enabling and disabling repeat.
TEST(Scenes, AComponentFollowsItsObjectFromWakingToDestruction) {
    TestRun run;
    ComponentTypes::Register<Diary>();
    Diary::Entries.clear();
    const Ref<SceneObject> parent = &run.Place("{Active: false, Children: [{Name: Child, Diary: }]}");
    run.Step();
    EXPECT_EQ(Diary::Entries, "");

    parent->SetActive(true);
    run.Step();
    parent->SetActive(false);
    run.Step();
    parent->SetActive(true);
    // Destruction is put off to the next step: the reference still holds here, the child gets one
    // more frame, and only then come disable and destroy.
    parent->Destroy();
    EXPECT_TRUE(parent);
    run.Step();
    EXPECT_EQ(Diary::Entries, "wake enable start frame disable enable frame disable destroy ");
    EXPECT_FALSE(parent);
    EXPECT_THROW(parent->SetActive(true), std::logic_error);
}

TEST(Scenes, ANewParentLeavesTheObjectWhereItIs) {
    TestRun run;
    SceneObject& turned = run.Place("{Position: [5, 0, 0], Rotation: [0, 90, 0], Scale: 2}");
    SceneObject& object = run.Place("{Position: [7, 0, 0]}");
    // The offset of 2 along x is halved by the parent's scale and turned by its 90 degrees, which
    // gives the local position (0, 0, 1).
    object.SetParent(&turned);
    EXPECT_LT(glm::distance(object.Position(), Vec3(7, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(object.LocalPosition(), Vec3(0, 0, 1)), 1e-4f);
    EXPECT_LT(glm::distance(object.Forward(), kForward), 1e-4f);

    turned.SetPosition({});
    EXPECT_LT(glm::distance(object.Position(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_THROW(turned.SetParent(&object), std::logic_error);
}

TEST(Scenes, EachCopyOfATemplateRefersToItsOwnObjects) {
    TestRun run;
    ComponentTypes::Register<Pointing>();
    const auto original = Content::Parse<ObjectTemplate>(R"(
        Pointing: {Target: Left/Tip, Peers: {a: Right}, Number: 3}
        Children:
          - {Name: Left, Children: [{Name: Tip}]}
          - {Name: Right, Pointing: {Target: Tip}, Children: [{Name: Tip}]}
        Override: {Right: {Pointing: {Number: 4}}})");
    // The second round matters: its references must hit its own children, not those of the first
    // copy. Left/Tip is looked up from the root and Tip from Right, so the equal names do not
    // clash.
    for (int copies = 0; copies < 2; ++copies) {
        const SceneObject& copy = Scenes::Instantiate(*original);
        const Pointing& pointing = copy.GetComponent<Pointing>();
        EXPECT_EQ(pointing.Number, 3);
        EXPECT_EQ(pointing.Target, &copy.Child(0).Child(0));
        EXPECT_EQ(pointing.Peers["a"]->Target, &copy.Child(1).Child(0));
        EXPECT_EQ(pointing.Peers["a"]->Number, 4);
    }
}

TEST(Scenes, UnloadingTakesAScenesObjectsAndLeavesTheOthers) {
    TestRun run;
    Scenes::Catalogue catalogue;
    catalogue.Add("Base", Content::Parse<ObjectTemplate>("Name: BaseRoot"));
    catalogue.Add("Side", Content::Parse<ObjectTemplate>("{Name: SideRoot, Children: [{Name: A}, {Name: B}]}"));
    Scenes::Get().SetCatalogue(catalogue);
    Scenes::Get().LoadNow("Base");
    const Object owner;
    StartRoutine(owner, Scenes::LoadAdditive("Side"));
    run.Step();

    // Both lookups come first, while SideRoot is still the last root.
    const Ref<SceneObject> freed = Scenes::Roots().back()->FindChild("A");
    const Ref<SceneObject> kept = Scenes::Roots().back()->FindChild("B");
    const Ref<SceneObject> fresh = &Scenes::CreateObject("Fresh");
    // Becoming a root does not take A out of the Side scene, so it still goes with the unloading.
    freed->SetParent(nullptr);
    kept->KeepAcrossScenes();
    StartRoutine(owner, Scenes::Unload("Side"));
    run.Step();
    EXPECT_FALSE(freed);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(fresh);
}

TEST(Spline, RunsEvenlyThroughUnevenKnotsAndStopsAtItsEnds) {
    TestRun run;
    const Spline& spline =
        run.Place("SplinePath: [[0, 0, 0], [0, 0, 10], [30, 0, 60], [0, 0, 200]]").GetComponent<SplinePath>().Spline;
    // The knots lie about 10, 58 and 143 apart, yet equal shares must cover equal distances.
    for (int step = 0; step < 100; ++step) {
        const float share = static_cast<float>(step) / 100.0f;
        EXPECT_NEAR(glm::distance(spline.PositionAt(share), spline.PositionAt(share + 0.01f)), spline.Length() / 100,
                    0.05);
    }
    EXPECT_EQ(spline.PositionAt(-1.0f), Vec3(0, 0, 0));
    EXPECT_EQ(spline.PositionAt(2.0f), Vec3(0, 0, 200));
    EXPECT_LT(Angle(spline.Knots()[0].Rotation * kForward, kForward), 0.01f);
}

} // namespace
} // namespace Engine
