#pragma once

#include "game/utility/namespaces.hpp"

namespace Client {

/// Lets content name the screens and the controls.
void RegisterScreenComponents();

} // namespace Client
