/*
 * Gives a menu screen its link to the menu's root and a shortcut for pointing the camera, which
 * looks up the camera service anew on each call.
 */
#include "game/screens/menu/menu_screen.hpp"

#include "game/app/entry_point.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/services/camera_service.hpp"

namespace Client {

void MenuScreen::Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) {
    _ui = &ui;
    Connect(data, audioService, world);
}

void MenuScreen::TurnCameraTo(CameraType camera, Transform& point) {
    DependenciesSingleton::Instance().EntryPoint()->CameraService().Watch(camera, point);
}

} // namespace Client
