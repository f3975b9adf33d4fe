/*
 * Turns game events into reports with a single parameter, and sets up the analytics SDK and the
 * object that outlasts the scenes. The four event functions go through Report, which sends the
 * parameter as JSON and writes the same text to the log.
 */
#include "game/services/analytics.hpp"

#include "engine/content/content.hpp"
#include "engine/content/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/settings.hpp"
#include "game/utility/numbers.hpp"

#include <cmath>

namespace Client {
namespace {

constexpr const char* kNoValue = "None";

bool IsFirstLaunch() {
    return true; // No earlier version of the game reported anything.
}

// What tells reports of one event apart is the key, not the value. OnLevelComplete(0), for
// example, sends level_complete with the key 1 and the value None, while OnUpgrade uses the type
// as key and the level as value.
void Report(std::string_view name, std::string key, std::string value) {
    OrderedMap<std::string, std::string> parameters;
    parameters.Add(std::move(key), std::move(value));
    const std::string json = WriteJson(parameters);
    AnalyticsSdk::Get().ReportEvent(name, json);
    EventAnalytics::Log(name, json);
}

} // namespace

void Analytics::OnWake() {
    // A later copy must return before the assignment, or Instance would point to an object that is
    // being destroyed.
    if (Instance) {
        Owner().Destroy();
        return;
    }
    Instance = this;
    Owner().KeepAcrossScenes();
}

void AnalyticsActivator::Activate() {
    AnalyticsSdk::Get().Activate(
        {.ApiKey = Settings::Get().AnalyticsApiKey, .HandleFirstActivationAsUpdate = !IsFirstLaunch()});
}

void AnalyticsInitializer::Init() {
    Scenes::Instantiate(*Content::Load<ObjectTemplate>(FormatText("templates/{0}.yaml", "Managers/[Analytics]")));
}

void EventAnalytics::OnUpgrade(UpgradeType type, int level) {
    Report("upgrade", ToString(type), std::to_string(level));
}

void EventAnalytics::OnLevelComplete(int level) {
    Report("level_complete", std::to_string(level + 1), kNoValue);
}

void EventAnalytics::OnLevelFailed(int level) {
    Report("level_failed", std::to_string(level + 1), kNoValue);
}

void EventAnalytics::OnUseSkill(UpgradeType type) {
    Report("use_skill", ToString(type), kNoValue);
}

void EventAnalytics::Log(std::string_view key, std::string_view value) {
    Log::Info(std::string{"<color=green>[Analytics] >> "}.append(key).append(" : ").append(value).append("</color>"));
}

int EventAnalytics::RoundTime(float startTime, float endTime) {
    constexpr float kUnit = 10.0f;
    // Dividing by the unit before rounding is what makes the steps tens: a span of 23 becomes 2.3,
    // then 3, then 30, while exactly 20 stays 20.
    return Utility::TruncateToInt(std::abs(std::ceil((endTime - startTime) / kUnit) * kUnit));
}

} // namespace Client
