/*
 * Sends a line to the current log's sink with its markup intact, or else to standard error. There
 * the tags become escape codes on a terminal and are dropped otherwise.
 */
#include "engine/core/log.hpp"

#include "engine/core/markup.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

namespace Engine {
namespace {

std::string WithTerminalColors(std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const MarkupToken token = TakeMarkupToken(text);
        // An unknown colour falls back to white. The conversion cuts off fractions, so 0.5 becomes
        // 127.
        const glm::ivec4 tint{token.Tint.value_or(Color{}).ToVec4() * 255.0f};
        switch (token.Type) {
        case MarkupToken::Kind::Letters: line += token.Source; break;
        case MarkupToken::Kind::ColorOn: line += fmt::format("\033[38;2;{};{};{}m", tint.r, tint.g, tint.b); break;
        case MarkupToken::Kind::ColorOff: line += "\033[39m"; break;
        case MarkupToken::Kind::BoldOn: line += "\033[1m"; break;
        case MarkupToken::Kind::BoldOff: line += "\033[22m"; break;
        case MarkupToken::Kind::Sprite: break;
        }
    }
    // Resets the style, so a tag left open does not colour later output.
    return line + "\033[0m";
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // `Exists` must come first because `Get` throws outside a run.
    if (Exists() && Get()._sink) {
        Get()._sink(level, line);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    const std::string text = isatty(STDERR_FILENO) ? WithTerminalColors(line) : WithoutMarkup(line);
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

} // namespace Engine
