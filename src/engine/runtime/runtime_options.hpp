#pragma once

#include "engine/audio/audio_mode.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/platform/window.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path ContentFolder;
    std::filesystem::path DataFolder;
    std::optional<std::string> TimeUrl;
    uint64_t Seed = 0;

    std::string Locale = "en";
    NumberMarks Marks;
    DisplayMode Display = DisplayMode::None;
    std::string Title; ///< Of the window.
    AudioMode Audio = AudioMode::Silent;

    /// Takes the log in place of standard error.
    Log::Sink LogSink;
};

} // namespace Engine
