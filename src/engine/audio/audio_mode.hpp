#pragma once

namespace Engine {

enum class AudioMode {
    Silent,   ///< Sources keep their state, and nothing is mixed.
    Device,   ///< The machine's speakers. Without any it is one log line, and silent.
    Loopback, ///< Mixed only when `AudioOutput::PullMix` asks.
};

} // namespace Engine
