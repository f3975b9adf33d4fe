#pragma once

#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_object.hpp"
#include "preview/request.hpp"

namespace Preview {

/// Sets files up on a ground, under a light and a sky unless they bring their own, and photographs them.
class Studio {
public:
    Studio(Engine::Runtime& runtime, const Request& request, std::span<const std::string> files);
    Studio(const Studio&) = delete;
    ~Studio();

    /// Lets time pass until the subjects are this old.
    void RunUntil(float seconds);
    Engine::Screenshot Photograph(float yaw);

    /// Prints the size of the subjects and the cost of the last photograph.
    void Report(const std::string& title);

private:
    void Prepare(Engine::SceneObject& subject) const;
    void Aim(float yaw);

    Engine::Runtime& _runtime;
    const Request& _request;
    Engine::SceneObject& _set;
    Engine::SceneObject& _subjects;
    float _age = 0.0f;
};

} // namespace Preview
