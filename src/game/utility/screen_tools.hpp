#pragma once

#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "game/utility/namespaces.hpp"

#include <span>

namespace Client::Utility {

/// Where the main camera's ray through the pointer begins, at depth 0.
Vec3 MousePointInWorld();

/// In whole pixels.
float GetHalfScreenWidth();

void ScrollToTop(ScrollView& scrollRect);

/// Does nothing for an index outside the items, or when they do not run from left to right.
void ScrollToX(int index, std::span<const Ref<RectTransform>> items, ScrollView& scrollRect, float scrollDuration);

} // namespace Client::Utility
