#pragma once

#include "engine/core/facility.hpp"

#include <string>
#include <string_view>

namespace Engine {

struct AnalyticsConfig {
    std::string ApiKey;

    /// Counts the first start as the update of an earlier install.
    bool HandleFirstActivationAsUpdate = false;
};

/// What the game needs of an analytics service. Nothing here fails or answers.
class AnalyticsSdk : public Facility<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Activate(const AnalyticsConfig& config) = 0;

    /// The parameters are a JSON object. An event before the activation is dropped.
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
};

} // namespace Engine
