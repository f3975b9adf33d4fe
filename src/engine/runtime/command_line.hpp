#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

struct CommandLine {
    static const std::string_view kUsage;

    std::optional<std::filesystem::path> DataFolder;
    std::optional<std::filesystem::path> ContentFolder;
    std::optional<std::string> TimeUrl;
    bool WantsHelp = false;
    bool WantsVersion = false;

    /// Takes the arguments after the program's name. Throws `std::invalid_argument` for one it does not understand.
    static CommandLine Parse(std::span<const std::string> arguments);
};

} // namespace Engine
