#pragma once

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

namespace Logging {

inline void Log(const FormatArgument& message) {
    Engine::Log::Info(FormatText("{0}", message));
}

} // namespace Logging

/// For an object that hides when its animation is over.
class AnimationOffEvent final : public Component {
public:
    void Off() const { Owner().SetActive(false); }
};

class DontDestroy final : public Component {
public:
    void OnWake() override { Owner().KeepAcrossScenes(); }
};

class DestroyInReleaseBuild final : public Component {
public:
    void OnWake() override {
        if (!Application::Get().IsDebugBuild) {
            Owner().Destroy();
        }
    }
};

/// Logs every collision that begins on its object.
class colcol final : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override {
        Log::Info("CollisionEnterMonoProvider " + ToString(collision));
    }
};

// These two only mark an object.
class ShortcutManager final : public Component {};
class Passwords final : public Component {};

} // namespace Client
