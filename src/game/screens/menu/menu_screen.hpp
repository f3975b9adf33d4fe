#pragma once

#include "game/screens/acting_screen.hpp"

namespace Client {

class MainMenuUI;

/// A screen of the menu's root.
class MenuScreen : public ActingScreen {
public:
    /// Comes before the screen's start.
    virtual void Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world);

protected:
    Ref<MainMenuUI> _ui;

    static void TurnCameraTo(CameraType camera, Transform& point);
};

} // namespace Client
