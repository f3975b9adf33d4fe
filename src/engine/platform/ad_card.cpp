/*
 * Counts an advertisement down and redraws its face until the time is up or it is closed.
 */
#include "engine/platform/ad_card.hpp"

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

constexpr float kSunburstDegreesPerSecond = -9.0f;

} // namespace

void AdCard::OnWake() {
    // Closing leaves _watched alone, so an early close does not count as watched.
    _closeButton->Clicked.Add(this, [this] { _isClosed = true; });
    UpdateView();
}

void AdCard::OnFrame() {
    if (!IsOver()) {
        _watched = std::min(_watched + Time::UnscaledDelta(), _seconds);
        UpdateView();
    }
}

void AdCard::UpdateView() {
    const float left = _seconds - _watched;
    // Rounded up, so 4.2 seconds read as 5 and 0 shows only at the end.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    _progress->FillAmount = Clamp01(left / _seconds);
    _sunburst->SetLocalRotation(AngleAxis(_watched * kSunburstDegreesPerSecond, kForward));
}

} // namespace Engine
