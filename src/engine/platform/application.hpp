#pragma once

#include "engine/core/facility.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// What the program was started with, and what it asks of the device.
class Application : public Facility<Application> {
public:
#ifdef NDEBUG
    bool IsDebugBuild = false;
#else
    bool IsDebugBuild = true;
#endif

    std::filesystem::path DataFolder;   ///< Keeps its files between runs.
    std::optional<std::string> TimeUrl; ///< From the command line, in place of the setting.
    int TargetFrameRate = 60;
    bool KeepsScreenAwake = false;

    /// Small values kept for the length of the run.
    std::map<std::string, std::string> Preferences;
};

} // namespace Engine
