/*
 * Draws a frame of the world: the live drawables submit themselves to a draw list, then the passes
 * draw solid meshes, sky, blended meshes and flecks in that order. With smoothing on, they draw
 * into a multisampled target that is resolved into the framebuffer bound on entry. The passes rely
 * on the depth, blend and culling state set between them, so neither can be reordered alone.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/fleck_pass.hpp"
#include "engine/render/mesh_pass.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/sky_pass.hpp"

namespace Engine {
namespace {

constexpr int kSamples = 4;
constexpr Vec3 kBlank{0.12f, 0.13f, 0.15f};

GLint Setting(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void Clear(const Vec3& color) {
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

struct Renderer::Passes {
    explicit Passes(DrawCounts& counts) : Meshes(counts), Sky(counts), Flecks(counts) {}

    void DrawWorld(const View& view);

    MeshPass Meshes;
    SkyPass Sky;
    FleckPass Flecks;
    std::optional<DrawList> List;
    std::optional<Gl::RenderTarget> Multisampled;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>(_counts)) {}
// Defined here because the unique pointer can only delete `Passes` where that type is complete.
Renderer::~Renderer() = default;

std::optional<View> Renderer::MainView() {
    const Camera* camera = Camera::Main();
    return camera ? std::optional{camera->ViewUpTo(Lighting::Current().FogEnd)} : std::nullopt;
}

void Renderer::Draw(const std::optional<View>& view) {
    const glm::ivec2 size = Screen::Size();
    // Reset before the early return, so that a blank frame reports no draw calls.
    _counts = {};
    glViewport(0, 0, size.x, size.y);
    if (!view) {
        Clear(kBlank);
        return;
    }
    std::optional<Gl::RenderTarget>& target = _passes->Multisampled;
    if (Quality::Level() == 0) {
        target.reset();
        _passes->DrawWorld(*view);
        return;
    }

    // Asked before anything else is bound. When drawing offscreen, the output need not be
    // framebuffer 0.
    const auto output = static_cast<GLuint>(Setting(GL_DRAW_FRAMEBUFFER_BINDING));
    if (!target || target->Size() != size) {
        // The output is still bound here, so its alpha bits decide whether the target has alpha
        // too.
        target.emplace(size, kSamples, Setting(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->Id());
    _passes->DrawWorld(*view);
    // Only the draw binding changes, which leaves the multisampled target as the source of the
    // blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
}

void Renderer::Passes::DrawWorld(const View& view) {
    const Lighting lighting = Lighting::Current();
    DrawList& list = List ? *List : List.emplace(view);
    list.Restart(view);
    Live<Drawable>::All().ForEach([&list](Drawable& drawable) { RunGuarded([&] { drawable.Submit(list); }); });
    Meshes.Prepare(list.Meshes());

    Clear(lighting.Fog);
    glEnable(GL_DEPTH_TEST);
    // A surface at exactly the cleared depth still passes, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    Meshes.DrawSolid(view, lighting);

    // From here on things are tested against the solid meshes but write no depth, so blended
    // surfaces do not cut holes into each other.
    glDepthMask(GL_FALSE);
    glFrontFace(GL_CCW);
    Sky.Draw(view, lighting);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Meshes.DrawBlended(view, lighting);
    glDisable(GL_CULL_FACE);
    Flecks.Draw(list.Flecks(), view, lighting);

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so without this the next frame could not clear its depth.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace Engine
