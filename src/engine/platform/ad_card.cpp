#include "engine/platform/ad_card.hpp"

#include "engine/core/time.hpp"

namespace Engine {

void AdCard::OnFrame() {
    if (!IsOver()) {
        _watched += Time::UnscaledDelta();
    }
}

} // namespace Engine
