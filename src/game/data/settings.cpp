/*
 * Fetches the settings through Content on each call, keeping no copy here.
 */
#include "game/data/settings.hpp"

#include "engine/content/content.hpp"

namespace Client {

const Settings& Settings::Get() {
    return *Content::Load<Settings>("config/settings.yaml");
}

} // namespace Client
