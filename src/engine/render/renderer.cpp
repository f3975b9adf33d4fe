#include "engine/render/renderer.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl.hpp"

namespace Engine {

struct Renderer::Passes {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::optional<View> Renderer::MainView() {
    const Camera* camera = Camera::Main();
    return camera ? std::optional{camera->ViewUpTo(camera->FarClip)} : std::nullopt;
}

void Renderer::Draw(const std::optional<View>&) {
    glViewport(0, 0, Screen::Size().x, Screen::Size().y);
    glClearColor(0.12f, 0.13f, 0.15f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace Engine
