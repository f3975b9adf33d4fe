/*
 * Writes events to a local file, one line of JSON each, opening the file anew every time. Nothing
 * is written before Activate. A line that cannot be written is dropped; only the first failure is
 * logged, and later events still try.
 */
#include "engine/platform/local_analytics.hpp"

#include "engine/core/log.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Parameters that are not JSON are kept as a text, so that the line still is.
std::string EventLine(std::string_view name, std::string_view json) {
    const Json line{{"event", name}, {"parameters", Json::accept(json) ? Json::parse(json) : Json(json)}};
    // Broken UTF-8 is replaced, where dump would otherwise throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void LocalAnalytics::ReportEvent(std::string_view name, std::string_view json) {
    if (_isActive && !Append(EventLine(name, json)) && !std::exchange(_hasFailed, true)) {
        Log::Info("Events cannot be written to " + _file.string() + "; playing on without them.");
    }
}

bool LocalAnalytics::Append(const std::string& line) const {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    // A file not there yet gives an error and skips the renaming. At 262100 bytes, a line of 100
    // would pass 262144, so the file is moved first.
    if (const uintmax_t size = std::filesystem::file_size(_file, error);
        !error && size + line.size() > kLargestFileBytes) {
        std::filesystem::rename(_file, std::filesystem::path{_file}.replace_extension(".old.jsonl"), error);
        if (error) {
            return false;
        }
    }
    std::ofstream stream{_file, std::ios::app};
    return (stream << line << std::flush).good();
}

} // namespace Engine
