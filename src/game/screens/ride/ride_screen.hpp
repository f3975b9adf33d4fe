#pragma once

#include "game/screens/acting_screen.hpp"

namespace Client {

class GameUI;

/// A screen of the ride's root, with the two ways out of a ride.
class RideScreen : public ActingScreen {
public:
    virtual void Initialize(GameUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world);

protected:
    Ref<GameUI> _ui;

    void LeaveForGarage() const;
    /// Rides the level that the player's record names, in a fresh scene.
    void LeaveForNewRide() const;
    void SwitchToMenuMusic() const;

private:
    void CloseRide() const;
};

} // namespace Client
