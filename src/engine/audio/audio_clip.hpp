#pragma once

#include "engine/audio/wave_file.hpp"

#include <filesystem>
#include <optional>

namespace Engine {

/// A sound, named in content by the path of its WAV file. The samples are not read until it is heard.
class AudioClip {
public:
    /// In seconds, at pitch 1.
    float Length() const { return File().Seconds(); }

    const WaveFile& File() const { return _file.value(); }
    void LoadFile(const std::filesystem::path& file) { _file.emplace(file); }

private:
    std::optional<WaveFile> _file;
};

} // namespace Engine
