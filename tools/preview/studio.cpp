/*
 * Builds a small scene around the given files, lets it run and takes screenshots of it. The
 * constructor sets up light, ground and camera, places and prepares the subjects and steps the
 * runtime once. `RunUntil` then advances in fixed frames, and `Photograph` aims the main camera
 * before each shot. All subjects hang below one parent, so moving that parent moves them together.
 * `_age` only grows, so moments have to be asked for in ascending order, and `Report` belongs
 * after a photograph, whose counts it prints.
 */
#include "preview/studio.hpp"

#include "engine/animation/animator.hpp"
#include "engine/content/content.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/virtual_camera.hpp"
#include "engine/scene/scenes.hpp"

#include <fmt/format.h>

#include <chrono>

namespace Preview {

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The order of the children matters, as the constructor fetches the eye by its index, 2. The
// ground lies a little below 0, so that it does not coincide with the flat underside of a subject
// standing at 0.
constexpr const char* kSet = R"(
Children:
  - {Name: Sun, Rotation: [50, 205, 0], Light: {}, Atmosphere: {FogStart: 200, FogEnd: 900}}
  - {Name: Ground, Position: [0, -0.03, 0], MeshRenderer: {}}
  - {Name: Eye, Active: false, Camera: {FarClip: 2000}}
)";

// A model cannot be instantiated by itself, so a template with one mesh renderer is written around
// it. The folder decides: `models/a` and `desert/models/a` are models, and anything else is loaded
// as a template.
SceneObject& Place(const std::string& file, SceneObject& parent) {
    const std::string yaml = fmt::format("MeshRenderer: {{Model: {}}}", file);
    const bool isModel = file.starts_with("models/") || file.find("/models/") != std::string::npos;
    return Scenes::Instantiate(isModel ? *Content::Parse<ObjectTemplate>(yaml) : *Content::Load<ObjectTemplate>(file),
                               &parent);
}

/// Of the meshes in and below an object; without any, room for an effect.
Bounds BoundsOf(const SceneObject& object) {
    // Starts empty rather than as a box at the origin, which would otherwise be counted in.
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>()) {
        if (const Mesh* mesh = renderer->ShownMesh()) {
            const Bounds box = Placed(mesh->Bounds(), renderer->Owner().WorldMatrix());
            all = all ? Bounds{glm::min(all->Min, box.Min), glm::max(all->Max, box.Max)} : box;
        }
    }
    // For an object at the origin this is the box from [-3, 0, -3] to [3, 3, 3].
    return all.value_or(Bounds{object.Position() - Vec3{3, 0, 3}, object.Position() + 3.0f});
}

/// From how far a camera of that rotation has the whole box in its picture.
float FramingDistance(const Bounds& box, const Vec3& target, const Quat& rotation, const Vec2& halfExtent) {
    constexpr float kMargin = 1.06f;
    // The lower limit, which also holds for a box that is tiny or a single point.
    float distance = 1.0f;
    // The three bits of the number choose between the minimum and maximum of each axis: corner 5
    // takes the largest x, the smallest y and the largest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(box.Min, box.Max, glm::bvec3{corner & 1, corner & 2, corner & 4});
        // The conjugate undoes the camera's rotation, which leaves the corner in the camera's axes
        // with the target as origin.
        const Vec3 local = glm::conjugate(rotation) * (point - target);
        // The corner's depth is the distance plus `local.z`, and the picture's half extent grows
        // in proportion to depth. Solved for the distance: a corner 2 to the side and 1 behind the
        // target, with a half extent of 0.5, needs 2 * 1.06 / 0.5 - 1 = 3.24.
        const Vec2 needed = glm::abs(Vec2{local}) * kMargin / halfExtent - local.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    return distance;
}

// Reaches every descendant of that name, also below one that was just deactivated, but not the
// object itself.
void Switch(SceneObject& object, const std::string& name, bool isOn) {
    for (const auto& child : object.Children()) {
        if (child->Name == name) {
            child->SetActive(isOn);
        }
        Switch(*child, name, isOn);
    }
}

} // namespace

// Keeps a reference to the request, which therefore has to outlive the studio. `_subjects` is
// created below `_set`, so `_set` must stay declared before it.
Studio::Studio(Runtime& runtime, const Request& request, std::span<const std::string> files)
    : _runtime(runtime), _request(request), _set(Scenes::Instantiate(*Content::Parse<ObjectTemplate>(kSet))),
      _subjects(Scenes::CreateObject("Subjects", &_set)) {
    constexpr float kGroundSize = 2000.0f;
    constexpr float kGap = 0.4f;
    SceneObject& ground = *_set.FindChild("Ground");
    ground.SetActive(request.Ground.has_value());
    MeshRenderer& floor = ground.GetComponent<MeshRenderer>();
    floor.Model = MakeAsset<Model>();
    floor.Model->Parts.push_back(
        {.Shape = PartShape::Quad, .Size = Vec3{kGroundSize}, .Color = Paint{{}, request.Ground.value_or(Color{})}});
    floor.Tint = request.Hour.value_or(Color{});

    std::optional<float> rowEnd;
    for (const std::string& file : files) {
        SceneObject& subject = Place(file, _subjects);
        // Comes before the measuring, so that the row is laid out with the switches already
        // applied.
        Prepare(subject);
        // The first subject stays where it is, and each later one starts a gap after the previous.
        // If that one ends at 1.2 and this one begins at -0.8, it moves by 1.2 + 0.4 + 0.8 = 2.4
        // and begins at 1.6.
        subject.SetPosition(subject.Position() + kRight * (rowEnd ? *rowEnd + kGap - BoundsOf(subject).Min.x : 0.0f));
        rowEnd = BoundsOf(subject).Max.x;
    }
    if (request.Hour) {
        Live<Light>::Newest()->Color = *request.Hour;
    }
    _set.Child(2).SetActive(true); // After any camera of the subjects, so that it is the main one.
    _runtime.Step(0.0f);
}

Studio::~Studio() {
    // Everything the constructor made hangs below this object.
    _set.Destroy();
    _runtime.Step(0.0f);
}

// The switches go first, then each component is handled by the first branch that fits it. For an
// hour, a renderer with a material takes the colour there and one without takes it as its tint,
// while unlit materials keep theirs.
void Studio::Prepare(SceneObject& subject) const {
    for (const auto& [name, isOn] : _request.Switches) {
        Switch(subject, name, isOn);
    }
    for (Component* component : subject.FindAllInChildren<Component>()) {
        // Physics would move the subject away from its place, and a virtual camera would compete
        // with `Aim`.
        if (dynamic_cast<Rigidbody*>(component) || dynamic_cast<VirtualCamera*>(component)) {
            component->SetEnabled(false);
        } else if (auto* animator = dynamic_cast<Animator*>(component)) {
            for (const auto& [name, value] : _request.Parameters) {
                animator->SetFloat(AnimatorParameter{name}, value);
            }
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component)) {
            if (_request.PlaysParticles && !particles->IsPlaying()) {
                particles->Play();
            }
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(component);
                   renderer && _request.Hour && !(renderer->Material && renderer->Material->Unlit)) {
            (renderer->Material ? renderer->Material->Color : renderer->Tint) = *_request.Hour;
        }
    }
}

void Studio::RunUntil(float seconds) {
    // Half a frame of tolerance rounds to the nearest frame, so that the rounding errors of the
    // summed age cannot add a step: 0.5 seconds are 30 frames. A moment already reached takes
    // none.
    for (; _age < seconds - kFrame * 0.5f; _age += kFrame) {
        _subjects.SetPosition(_subjects.Position() + _request.Velocity * kFrame);
        _runtime.Step(kFrame);
    }
}

void Studio::Aim(float yaw) {
    Camera& camera = *Camera::Main();
    // Set before the framing below, which depends on the view it gives.
    camera.FieldOfView = _request.FieldOfView;
    // Measured anew for each shot, because animation and velocity change the box.
    const Bounds box = BoundsOf(_subjects);
    // A requested target is relative to where the subjects started, so their movement is added and
    // the camera travels along.
    const Vec3 target = _request.Target ? *_request.Target + _subjects.Position() : box.Center();
    const Quat rotation = FromEuler({_request.Pitch, yaw, 0.0f});
    const float distance =
        _request.Distance.value_or(FramingDistance(box, target, rotation, camera.ViewUpTo(1).HalfExtent));
    // A requested eye travels along in the same way. Otherwise the camera backs away from the
    // target against its heading.
    camera.Owner().SetPosition(_request.Eye ? *_request.Eye + _subjects.Position()
                                            : target - rotation * kForward * distance);
    camera.Owner().LookAt(target);
}

Screenshot Studio::Photograph(float yaw) {
    Aim(yaw);
    return _runtime.TakeScreenshot();
}

void Studio::Report(const std::string& title) {
    const Bounds box = BoundsOf(_subjects);
    // The counts are read before the measuring below draws further frames.
    fmt::print("{}: from [{:.2f}, {:.2f}, {:.2f}] to [{:.2f}, {:.2f}, {:.2f}], {} triangles, {} draw calls\n", title,
               box.Min.x, box.Min.y, box.Min.z, box.Max.x, box.Max.y, box.Max.z, Renderer::Counts().Triangles,
               Renderer::Counts().Calls);
    if (!_request.Measures) {
        return;
    }
    constexpr int kFramesMeasured = 60;
    std::vector<std::chrono::duration<double, std::milli>> times;
    _runtime.SetDrawing(true);
    for (int frame = 0; frame < kFramesMeasured; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // A step without duration, so that all measured frames show the same moment.
        _runtime.Step(0.0f);
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    _runtime.SetDrawing(false);
    std::ranges::sort(times);
    // The middle of the sorted times is hardly touched by a few slow frames, such as the first.
    fmt::print("  a frame takes {:.1f} ms, at best {:.1f}\n", times[times.size() / 2].count(), times.front().count());
}

} // namespace Preview
