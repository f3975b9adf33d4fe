#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/data/kinds.hpp"

#include <string_view>

namespace Client {

/// The one holder of what has to do with reporting; a second one destroys itself. It outlasts every scene.
class Analytics final : public Component {
public:
    static inline Ref<Analytics> Instance;

    void OnWake() override;
};

// These two run before the first scene loads.

namespace AnalyticsActivator {
void Activate();
}

namespace AnalyticsInitializer {
void Init();
}

/// The events that the game reports. Levels are counted from 0 here and from 1 in the report.
namespace EventAnalytics {

void OnUpgrade(UpgradeType type, int level);
void OnLevelComplete(int level);
void OnLevelFailed(int level);
void OnUseSkill(UpgradeType type);

void Log(std::string_view key, std::string_view value);

/// The span rounded up to tens.
int RoundTime(float startTime, float endTime);

} // namespace EventAnalytics

} // namespace Client
