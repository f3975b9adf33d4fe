/*
 * Checks small scene behaviours by placing them from short object descriptions, calling them or
 * stepping the run, and reading back positions, colours, cameras, spline knots and log counts.
 * Place returns the component itself, and its Owner leads to the children named in the same
 * description. Errors provoked on purpose are announced to Run.Log before the call that causes
 * them.
 */
#include "engine/render/quality.hpp"
#include "engine/scene/component_types.hpp"
#include "game/toolkit/app_mode_controller.hpp"
#include "game/toolkit/blend_material_controller.hpp"
#include "game/toolkit/generate_spline_with_raycast.hpp"
#include "game/toolkit/parallax_controller.hpp"
#include "game/toolkit/simple_remember_tr.hpp"
#include "game/toolkit/singleton_bases.hpp"
#include "game/toolkit/small_behaviours.hpp"
#include "game/toolkit/toon_makers.hpp"
#include "support/workbench.hpp"

#include <fstream>

namespace Testing {
namespace {

using namespace Client;

using SceneTools = Workbench;

Vec3 Rgb(const Color& color) {
    return color.ToVec4();
}

TEST_F(SceneTools, AnchorsMoveByTheRememberedOffsetAndOnlyTheLastIsUndone) {
    auto& tool = Place<SimpleRememberTr>(R"({Position: [10, 0, 0], SimpleRememberTr: {Target: Door},
        Children: [{Name: Wall}, {Name: Door, Position: [1, 0, 0]}, {Name: Roof}]})");
    // The owner stands at x = 10 and Door at a local x of 1, so the first remembered position is
    // (11, 0, 0) in the world. The second is 3 higher, which makes the offset (0, 3, 0).
    SceneObject& door = tool.Owner().Child(1);
    tool.RememberPos();
    door.SetPosition({11, 3, 0});
    tool.RememberPos();

    tool.CreateAnchorAtEndPosGO();
    // The anchor takes Door's old place between Wall and Roof and becomes its parent, so Child(1)
    // is now the anchor while door still refers to the object itself.
    SceneObject& first = tool.Owner().Child(1);
    EXPECT_EQ(first.Name, "DoorAnchor");
    EXPECT_THAT(first.Position(), IsAt({11, 0, 0}));
    EXPECT_THAT(door.Position(), IsAt({11, 3, 0}));

    tool.SwapStartAndEnd();
    tool.Clear();
    tool.CreateAnchorGO();
    EXPECT_THAT(door.Position(), IsAt({11, 6, 0}));

    // The second call finds nothing more to undo, so Door ends under the first anchor at y = 3 and
    // not back under the owner.
    tool.Undo();
    tool.Undo();
    Run.Step();
    EXPECT_EQ(door.Parent(), &first);
    EXPECT_EQ(first.Children().size(), 1u);
    EXPECT_THAT(door.Position(), IsAt({11, 3, 0}));
}

TEST_F(SceneTools, ToonMakersShiftSaturationAndValueAndKeepTheHue) {
    const auto path = Run.DataFolder() / "paint.yaml";
    std::ofstream{path} << "{Color: [0.5, 1, 0.75], Shader: Plain}";
    const Material& paint = *Content::Load<Material>(path);

    Place<AutoToonMaker>(fmt::format("AutoToonMaker: {{TooningMaterials: [{}]}}", path.string())).AutoTooning();
    EXPECT_EQ(paint.Shader, "Cel");
    // The paint has saturation 0.5 and value 1; this colour has 0.45 and 1.1. Red is 1.1 * (1 -
    // 0.45) = 0.605, and blue stays halfway between red and green, which keeps the hue. The value
    // may pass 1.
    EXPECT_THAT(Rgb(paint.GetColor("_BaseColor")), IsAt({0.605f, 1.1f, 0.8525f}));
    EXPECT_THAT(Rgb(paint.GetColor("_ShadowColor")), IsAt({0.32f, 0.8f, 0.56f}));

    Place<ToonMaker>(fmt::format("ToonMaker: {{Materials: [{}], FullValueChange: -0.2, ValueChange: -0.2, "
                                 "ExtraValueChange: -0.4, GradientSaturationChange: 0.5}}",
                                 path.string()))
        .Tooning();
    // FullValueChange counts towards each of the three: the dim value is 1 - 0.2 - 0.2 = 0.6, the
    // shadow 1 - 0.2 - 0.4 = 0.4 and the gradient 1 - 0.2 = 0.8. The gradient's saturation is 0.5
    // + 0.5 = 1, so its red drops to 0.
    EXPECT_THAT(Rgb(paint.GetColor("_ColorDim")), IsAt({0.3f, 0.6f, 0.45f}));
    EXPECT_THAT(Rgb(paint.GetColor("_ShadowColor")), IsAt({0.2f, 0.4f, 0.3f}));
    EXPECT_THAT(Rgb(paint.GetColor("_ColorGradient")), IsAt({0.0f, 0.8f, 0.4f}));
}

TEST_F(SceneTools, AMaterialIsBlendedThroughItsCurvesAndGlows) {
    auto& blend = Place<BlendMaterialController>(R"(
MeshRenderer: {Material: {Unlit: false}}
BlendMaterialController:
  {MeshRenderer: ., SkinnedMeshRenderer: Figure, ColorCurve: [[0, 0], [10, 1]], EmmisionCurve: [[0, 0], [2, 1]],
   ColorGradient: [[0, "#000000"], [1, "#FF0000"]], EmmisionGradient: [[0, "#00FF00"], [1, "#0000FF"]]}
Children: [{Name: Figure, MeshRenderer: {Material: {Unlit: false}}}])");
    blend.UpdateColor(2.5f);
    // The emission curve gives 0.5 at 1, and 0.7354 is what 0.5 of linear light becomes in sRGB.
    blend.UpdateEmmision(1.0f, 1.0f);
    const Material& material = *blend.Owner().GetComponent<MeshRenderer>().Material;
    EXPECT_THAT(Rgb(material.Color), IsAt({0.25f, 0, 0}));
    EXPECT_THAT(material.Emission(), IsAt({0, 0.7354f, 0}));
    // With no renderer, curve or gradient filled in, the update must still return without failing.
    Place<BlendMaterialController>("BlendMaterialController: {}").UpdateColor(1.0f);
}

TEST_F(SceneTools, EachAppModeShowsItsOwnObjectsAndSetsTheCameras) {
    struct Case {
        std::string Mode;
        float Wide, Narrow, Alpha;
        int WorldId;
    };
    // Creative widens the first camera to 40 + 15 = 55, while the second stays at the 5 it is
    // placed with.
    for (const Case& test :
         {Case{"Debug", 40, 3, 0.75f, 0}, {"Creative", 55, 5, 0.0f, 0}, {"Release", 40, 3, 0.75f, -1}}) {
        SCOPED_TRACE(test.Mode);
        auto& modes = Place<AppModeController>(R"(
Active: false
Children:
  - {Name: Debug, Active: false, VirtualCamera: {FieldOfView: 60}}
  - {Name: Release, VirtualCamera: {FieldOfView: 5}}
  - {Name: Creative, Rect: {}, Image: {}}
  - {Name: Both}
AppModeController:
  {Cameras: [Debug, Release], NormalFOV: [40, 3], CreativeCameraChangeValue: 15, ForRecordingImages: [Creative],
   ForDebug: [Debug, Both], ForRelease: [Release, Both], ForRecording: [Creative], AppMode: )" +
                                               test.Mode + "}");
        // The object is placed inactive because Data has to be set before activation applies the
        // mode.
        modes.Data = &Shared;
        modes.Owner().SetActive(true);
        for (const auto& child : modes.Owner().Children()) {
            EXPECT_EQ(child->IsActiveSelf(),
                      child->Name == "Both" ? test.Mode != "Creative" : child->Name == test.Mode);
        }
        EXPECT_EQ(modes.Cameras[0]->FieldOfView, test.Wide);
        EXPECT_EQ(modes.Cameras[1]->FieldOfView, test.Narrow);
        EXPECT_EQ(modes.ForRecordingImages[0]->Color.A, test.Alpha);
        EXPECT_EQ(Shared.StaticData->AlwaysLoadWorldId, test.WorldId);
    }
}

TEST_F(SceneTools, QualityRisesAfterTheTrialUnlessTheDeviceIsFarTooSlow) {
    for (const auto& [framesPerSecond, level] : {std::pair{60, 1}, {50, 1}, {30, 0}}) {
        SceneObject& object = Run.Place("DynamicResolution: {}");
        for (int frame = 0; frame < 16 * framesPerSecond; ++frame) {
            // This also runs at frame 0, before any step, so a level of 1 left by the previous
            // rate must already be back at 0 by then.
            ASSERT_TRUE(frame > 15 * framesPerSecond || Quality::Level() == 0);
            Run.Runtime().Step(1.0f / static_cast<float>(framesPerSecond));
        }
        EXPECT_EQ(Quality::Level(), level) << framesPerSecond;
        object.Destroy();
    }
}

TEST_F(SceneTools, APathIsLaidWhereBothEdgesOfTheRoadAreFound) {
    // With the plane switched off, a ray that misses the ball has no ground to hit instead.
    Scenes::FindAll<PlaneCollider>().front()->SetEnabled(false);
    Run.Log.Expect("at least two points");
    const auto lay = [this](const std::string& fields) {
        auto& path = Place<SplinePath>(R"(
SplinePath: {Spline: [[0, 0, 0], [9, 9, 9]]}
Children:
  - {Name: Road, Position: [3, 0, 20], SphereCollider: {Radius: 10}}
GenerateSplineWithRaycast: {SplinePath: ., RoadCollider: Road, RoadWidth: 12, )" +
                                       fields + "}");
        Run.Step();
        return path.Spline.Knots();
    };
    const std::vector<Knot> knots = lay("PointsCount: 5"); // The ball is too narrow at both its ends.
    ASSERT_EQ(knots.size(), 3u);
    // The edges lie 6 to either side of the middle, where a ball of radius 10 is sqrt(100 - 36) =
    // 8 high.
    EXPECT_THAT(knots[1].Position, IsAt({3, 8, 20}));
    EXPECT_THAT(knots[1].TangentOut, IsAt({-0.5f, 0, 0}));
    EXPECT_THAT(knots[1].Rotation * kForward, IsAt(kRight));
    EXPECT_TRUE(lay("PointsCount: 0").empty());
    EXPECT_TRUE(lay("PointsCount: 1").empty());
    EXPECT_EQ(Run.Log.Count("Make Wow"), 5);
    EXPECT_EQ(Run.Log.Count("at least two points"), 1);
}

TEST_F(SceneTools, ParallaxLayersSlideAtTheirOwnPaceAndWrap) {
    auto& parallax = Place<ParallaxController>(R"(
ParallaxController: {Layers: [Far, Near], ParallaxScales: [-0.25, -2], BackgroundWidth: 10}
Children: [{Name: Far, Position: [0, 5, 7]}, {Name: Near, Position: [0, 2, 3]}, {Name: Hero, Position: [50, 0, 0]}])");
    const SceneObject& scene = parallax.Owner();
    // The controller has to get through a frame without anyone to follow before Init names the
    // hero.
    Run.Step();
    parallax.Init(scene.Child(2));
    scene.Child(2).SetPosition({58, 0, 0});
    Run.Step(2);
    // The hero has gone 58 - 50 = 8 since Init. Far moves 8 * -0.25 = -2; Near would reach -16,
    // beyond the width of 10, so it wraps to x = 10, and its z becomes 0.
    EXPECT_THAT(scene.Child(0).Position(), IsAt({-2, 5, 7}));
    EXPECT_THAT(scene.Child(1).Position(), IsAt({10, 2, 0}));
}

TEST_F(SceneTools, DebugAidsLogCollisionsAndLeaveAReleaseBuild) {
    for (const bool isDebugBuild : {true, false}) {
        Application::Get().IsDebugBuild = isDebugBuild;
        // A Ref turns false once its object is destroyed, so it can be asked safely after the
        // step.
        const Ref<SceneObject> object = &Run.Place("DestroyInReleaseBuild: {}");
        Run.Step();
        EXPECT_EQ(static_cast<bool>(object), isDebugBuild);
    }
    Run.Place("{Position: [0, 0.6, 0], Rigidbody: {}, SphereCollider: {}, colcol: {}}");
    Run.Wait(1.0f);
    EXPECT_EQ(Run.Log.Count("CollisionEnterMonoProvider "), 1);
}

class Sun final : public SceneSingleton<Sun> {};
class Radio final : public DontDestroySingleton<Radio> {};

TEST_F(SceneTools, ASceneSingletonReportsNoneAndSeveralAndRemovesALateCopy) {
    ComponentTypes::Register<Sun>();
    Run.Log.Expect("Нет ни одного экземпляра");
    Run.Log.Expect("На сцене больше одного экземпляра");
    EXPECT_EQ(Sun::Instance(), nullptr);
    EXPECT_EQ(Run.Log.Count("Sun на сцене!"), 1);

    SceneObject& pair = Run.Place("{Sun: {}, Children: [{Sun: {}}]}");
    EXPECT_EQ(Sun::Instance(), nullptr);
    EXPECT_GT(Run.Log.Count("больше одного"), 0);

    pair.Child(0).SetActive(false);
    // One active Sun is left, but IsInstanceExist does not go looking for it; the call to Instance
    // below does.
    EXPECT_FALSE(Sun::IsInstanceExist());
    EXPECT_EQ(Sun::Instance(), pair.FindComponent<Sun>());
    const SceneObject& late = Run.Place("Sun: {}");
    Run.Step();
    // The late object itself stays and loses only its Sun.
    EXPECT_EQ(late.FindComponent<Sun>(), nullptr);
    EXPECT_EQ(Sun::Instance(), pair.FindComponent<Sun>());
}

TEST_F(SceneTools, AKeptSingletonOutlastsAReloadAndItsCopyDoesNot) {
    ComponentTypes::Register<Radio>();
    Scenes::Catalogue catalogue;
    catalogue.Add("Room", Content::Parse<ObjectTemplate>("Children: [{Radio: {}}, {DontDestroy: {}}]"));
    Scenes::Get().SetCatalogue(catalogue);
    Scenes::Get().LoadNow("Room");
    const Ref<Radio> first = Radio::Instance();
    Scenes::LoadSingle("Room");
    Run.Step(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, Radio::Instance());
    EXPECT_EQ(Scenes::FindAll<Radio>().size(), 1u);
    // DontDestroy does not weed out copies as Radio does, so the kept one and the reloaded one are
    // both there.
    EXPECT_EQ(Scenes::FindAll<DontDestroy>().size(), 2u);
}

} // namespace
} // namespace Testing
