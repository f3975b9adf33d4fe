#pragma once

#include "engine/runtime/runtime.hpp"

namespace Client {

/// Starts the game in a fresh runtime. Throws for a mistake in the content, before the save file has been touched.
void Launch(Engine::Runtime& runtime);

} // namespace Client
