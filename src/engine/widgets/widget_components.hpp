#pragma once

namespace Engine {

/// Lets content name the widgets, and clips drive them.
void RegisterWidgetComponents();

} // namespace Engine
