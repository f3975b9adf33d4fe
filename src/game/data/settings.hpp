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
    std::string AnalyticsApiKey;    ///< Never logged.
    std::string ToonShader = "Cel"; ///< What the toon tools switch a material to.

    static const Settings& Get();

    FIELDS(TimeUrl, TestAdUnit, PublisherAdUnit, AnalyticsApiKey, ToonShader)
};

} // namespace Client
