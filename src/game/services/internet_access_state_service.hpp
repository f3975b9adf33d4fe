/*
 * Polls the platform for a reachable network on each frame and on resuming, and keeps the answer
 * for others to read.
 */
#pragma once

#include "engine/platform/http.hpp"
#include "engine/scene/component.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Keeps track of whether the device is on a network.
class InternetAccessStateService final : public Component {
public:
    // Gives the last polled answer, which is false until the first poll.
    bool IsHaveNetTimeAndInternet() const { return isHaveInternet; }
    void InternetAppeared() {}
    void InternetDropped() {}

    void OnFrame() override {
        isHaveInternet = IsNetworkReachable();
        isHaveInternetSavedState = !isHaveInternet;
    }

    void OnPause(bool isPaused) override {
        if (!isPaused) {
            // Refreshes at once, because the stored answer dates from before the pause.
            isHaveInternet = IsNetworkReachable();
        }
    }

private:
    bool isDebugInternet = false;
    bool isHaveInternet = false;
    bool isHaveInternetSavedState = false;

    FIELDS(isDebugInternet)
};

} // namespace Client
