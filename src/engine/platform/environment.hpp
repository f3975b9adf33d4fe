#pragma once

#include "engine/core/text_format.hpp"

#include <filesystem>
#include <string>

/// What the system and the user's settings say. The folders throw when there is none to be found.
namespace Engine::Environment {

/// `content` beside the executable, as the build leaves it, or else the installed one.
std::filesystem::path ContentFolder();

/// The game's folder among the user's data. It may not exist yet.
std::filesystem::path DataFolder();

/// Such as "en".
std::string Language();
NumberMarks Marks();

} // namespace Engine::Environment
