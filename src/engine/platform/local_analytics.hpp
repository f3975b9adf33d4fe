#pragma once

#include "engine/platform/analytics.hpp"

#include <cstdint>
#include <filesystem>

namespace Engine {

/// Appends `{"event":...,"parameters":{...}}` lines to `analytics.jsonl`. Nothing leaves the machine, and the key is
/// not kept.
class LocalAnalytics final : public AnalyticsSdk {
public:
    /// A file that would grow past this becomes `analytics.old.jsonl`, in place of the one before.
    static constexpr uintmax_t kLargestFileBytes = 256 * 1024;

    explicit LocalAnalytics(const std::filesystem::path& folder) : _file(folder / "analytics.jsonl") {}

    void Activate(const AnalyticsConfig& /*config*/) override { _isActive = true; }
    void ReportEvent(std::string_view name, std::string_view json) override;

private:
    bool Append(const std::string& line) const;

    std::filesystem::path _file;
    bool _isActive = false;
    bool _hasFailed = false;
};

} // namespace Engine
