/*
 * Registers the component types, starts analytics and then loads the scenes, which need those
 * types.
 */
#include "game/app/launch.hpp"

#include "game/app/game_components.hpp"
#include "game/services/analytics.hpp"

namespace Client {

void Launch(Runtime& runtime) {
    RegisterGameComponents();
    AnalyticsActivator::Activate();
    AnalyticsInitializer::Init();
    runtime.LoadScenes();
}

} // namespace Client
