#pragma once

#include "engine/core/event.hpp"
#include "engine/core/facility.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// What an advertising service is told about the player: nothing.
struct AdRequest {};

/// A loaded advertisement. It can be shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    /// One of these follows every `Show`. A handler may destroy and drop the advertisement.
    Event<> Closed;
    Event<const std::string&> FailedToOpen; ///< With the reason.

    virtual bool CanShow() const = 0;

    /// `onReward` runs just before `Closed`, and only if the player watched to the end.
    virtual void Show(std::function<void()> onReward) = 0;

    /// Takes it off the screen if it is there. Nothing is heard of it afterwards.
    virtual void Destroy() = 0;

    virtual std::string ResponseInfo() const = 0;
};

/// What the game needs of an advertising service. Every answer comes in a later frame, on the main thread, whether or
/// not the asker still exists: a callback should hold a `Ref` to it.
class AdsSdk : public Facility<AdsSdk> {
public:
    /// Gets an advertisement and an empty error, or none and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::string error)>;

    virtual ~AdsSdk() = default;

    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) = 0;
};

} // namespace Engine
