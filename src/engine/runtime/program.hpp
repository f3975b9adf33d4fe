#pragma once

#include "engine/runtime/runtime.hpp"

#include <functional>
#include <string_view>

namespace Engine {

/// Reads the command line, opens the window, calls `launch` to register the game's types and load its scenes, and runs
/// frames until the window is closed or the process is told to end. Gives the exit code. A start that fails says why
/// and sends no quit notice, so nothing is saved.
int RunProgram(int argc, char** argv, std::string_view version, const std::function<void(Runtime&)>& launch);

} // namespace Engine
