#pragma once

#include "engine/core/facility.hpp"

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Lines may carry rich-text markup. They go to the run's sink, or to standard error without one.
class Log : public Facility<Log> {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Log(Sink sink) : _sink(std::move(sink)) {}

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

private:
    static void Write(LogLevel level, std::string_view line);

    Sink _sink;
};

/// Runs a callback so that its failure is logged and the loop around it goes on.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace Engine
