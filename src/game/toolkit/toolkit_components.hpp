#pragma once

namespace Client {

/// Lets content name the scene tools. No shipped scene needs them.
void RegisterToolkitComponents();

} // namespace Client
