#pragma once

#include "engine/core/fields.hpp"
#include "game/utility/namespaces.hpp"

#include <string>

namespace Client {

/// Addresses and keys of what lies outside the game.
struct Settings {
    std::string TimeUrl;
    std::string TestAdUnit;
    std::string PublisherAdUnit;
    std::string AnalyticsApiKey; ///< Never logged.

    static const Settings& Get();

    FIELDS(TimeUrl, TestAdUnit, PublisherAdUnit, AnalyticsApiKey)
};

} // namespace Client
