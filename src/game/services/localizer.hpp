#pragma once

#include "engine/content/localization.hpp"
#include "game/utility/namespaces.hpp"

namespace Client::Localizer {

/// The entry of content/text/strings.yaml for the player's language, with its placeholders filled.
inline std::string Translate(const std::string& key, std::span<const FormatArgument> args = {}) {
    return Localization::Translate("GlobalLocalization", key, args);
}

} // namespace Client::Localizer
