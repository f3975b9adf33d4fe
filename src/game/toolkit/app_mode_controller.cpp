/*
 * Applies the chosen mode once, when the component wakes: objects are switched first, then the
 * recording images' colour, then the cameras. `Cameras` and `NormalFOV` are matched by index, and
 * a missing entry in `NormalFOV` makes `at` throw.
 */
#include "game/toolkit/app_mode_controller.hpp"

#include "game/utility/colors.hpp"

namespace Client {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

void SetAllActive(const Objects& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(isActive);
    }
}

/// Switching on comes last, so an object that is listed for several modes is there in each.
void Switch(const Objects& firstOff, const Objects& secondOff, const Objects& on) {
    SetAllActive(firstOff, false);
    SetAllActive(secondOff, false);
    SetAllActive(on, true);
}

} // namespace

void AppModeController::OnWake() {
    SwitchObjects();
    for (const Ref<Image>& image : ForRecordingImages) {
        image->Color = AppMode == AppMode::Creative ? Utility::zeroAlpha : Utility::exploredAlpha;
    }
    SetFieldsOfView();
    if (AppMode == AppMode::Release) {
        // This writes into the static data that `Data` refers to, so other readers of that data
        // see the change too.
        Data->StaticData->AlwaysLoadWorldId = -1;
    }
}

void AppModeController::SwitchObjects() const {
    switch (AppMode) {
    case AppMode::Debug: Switch(ForRelease, ForRecording, ForDebug); break;
    case AppMode::Release: Switch(ForDebug, ForRecording, ForRelease); break;
    case AppMode::Creative: Switch(ForRelease, ForDebug, ForRecording); break;
    }
}

void AppModeController::SetFieldsOfView() const {
    constexpr float kWidestLeftAlone = 5.0f;
    for (size_t index = 0; index < Cameras.size(); ++index) {
        float& fieldOfView = Cameras[index]->FieldOfView;
        if (AppMode != AppMode::Creative) {
            fieldOfView = NormalFOV.at(index);
        } else if (fieldOfView > kWidestLeftAlone) {
            fieldOfView = NormalFOV.at(index) + CreativeCameraChangeValue;
        }
    }
}

// Overwrites entries but adds none, so `NormalFOV` must already be as long as `Cameras`.
void AppModeController::GetNormalFOV() {
    for (size_t index = 0; index < Cameras.size(); ++index) {
        NormalFOV.at(index) = Cameras[index]->FieldOfView;
    }
}

} // namespace Client
