#pragma once

#include "engine/async/scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/component.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Starts at low quality and raises it, once, if the device keeps up. The smoothed frame time starts at 0 and has not
/// caught up by then, so a device that is a little too slow passes as well.
class DynamicResolution final : public Component {
public:
    void ResolutionUpdate() { deltaTime += (Time::Delta() - deltaTime) * kSmoothing; }

    float GetFps() {
        ResolutionUpdate();
        return 1.0f / deltaTime;
    }

    // The resolution itself never changes.
    void ImproveResolution() {}
    void SubtructResolution() {}

    void OnWake() override {
        Quality::SetLevel(0);
        StartRoutine(*this, ChooseQuality());
    }

    void OnFrame() override {
        timer -= Time::Delta();
        if (timer < 0.0f) {
            timer = refreshResolutionTime;
            ResolutionUpdate();
        }
    }

private:
    static constexpr float kSmoothing = 0.1f;
    static constexpr float kTrialSeconds = 15.5f;

    Task<> ChooseQuality() {
        co_await Wait::Seconds(kTrialSeconds);
        Quality::SetLevel(GetFps() > minFps ? 1 : 0);
    }

    float maxDPI = 0.95f;
    float minDPI = 0.55f;
    float dampen = 0.02f;
    float maxFps = 75.0f;
    float minFps = 55.0f;
    float renderScale = 1.0f;
    float refreshResolutionTime = 1.0f; ///< Seconds between two samples.
    float timer = 0.0f;
    float deltaTime = 0.0f; ///< The smoothed frame time.

    FIELDS(maxDPI, minDPI, dampen, maxFps, minFps, renderScale, refreshResolutionTime)
};

} // namespace Client
