/*
 * Joins the application's data folder with the save folder's name; it only builds the path and
 * creates nothing.
 */
#pragma once

#include "engine/platform/application.hpp"
#include "game/utility/namespaces.hpp"

#include <filesystem>
#include <string_view>

namespace Client::Utility {

inline constexpr std::string_view SaveDataPathName = "SaveData";

inline std::filesystem::path GetDataPath() {
    return Application::Get().DataFolder / SaveDataPathName;
}

} // namespace Client::Utility
