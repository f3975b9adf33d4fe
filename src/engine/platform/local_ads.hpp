#pragma once

#include "engine/async/task.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/advertisements.hpp"

#include <string>

namespace Engine {

/// Serves the game's own card, `templates/ui/ad_card.yaml`, as every advertisement.
class LocalAds final : public AdsSdk, public Object {
public:
    static LocalAds& Get() { return dynamic_cast<LocalAds&>(AdsSdk::Get()); }

    /// While one of these is not empty, loading or opening fails with it as the reason.
    std::string LoadError;
    std::string OpenError;

    void Initialize(std::function<void()> onDone) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) override;

private:
    Task<> Load(std::string unitId, LoadCallback onLoaded) const;
};

} // namespace Engine
