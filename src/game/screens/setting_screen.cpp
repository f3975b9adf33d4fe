/*
 * Lets the player switch music, effects and vibration and set two volumes. Each handler writes the
 * choice to PlayerData first, tells the audio service where sound is concerned, and ends in
 * ConfirmChange, which redraws from PlayerData and plays a click. Showing the screen only redraws
 * it, while UpdateSliders also passes the stored volumes on. Initialize has to come before any of
 * this, since it supplies the data and the service.
 */
#include "game/screens/setting_screen.hpp"

#include "engine/core/log.hpp"
#include "game/data/sounds.hpp"

#include <utility>

namespace Client {

void SettingScreen::Initialize(SharedData& sharedData, AudioService& audioService) {
    Inject(sharedData);
    _audioService = &audioService;
}

void SettingScreen::ManualStart() {
    Log::Info("SettingScreen ManualStart");
    ShowScreen.Add(this, &SettingScreen::UpdateView);
    musicButton->ClickEvent.Add(this, &SettingScreen::MusicButtonTap);
    effectsButton->ClickEvent.Add(this, &SettingScreen::EffectsButtonTap);
    closeButton->ClickEvent.Add(this, &SettingScreen::CloseScreen);
    vibrationButton->ClickEvent.Add(this, &SettingScreen::VibrationButtonTap);
    musicSlider->ValueChanged.Add(this, &SettingScreen::OnMusicValueChanged);
    effectsSlider->ValueChanged.Add(this, &SettingScreen::OnEffectsValueChanged);
}

void SettingScreen::UpdateView() {
    const PlayerData& player = *Data->PlayerData;
    vibrationStateImage->Sprite = player.IsVibrationOn ? vibrationOnSprite : vibrationOffSprite;
    musicStateImage->Sprite = player.IsMusicOn ? musicOnSprite : musicOffSprite;
    effectsStateImage->Sprite = player.IsEffectsOn ? effectsOnSprite : effectsOffSprite;
    musicSlider->SetValue(player.MusicVolume);
    effectsSlider->SetValue(player.EffectsVolume);
}

void SettingScreen::UpdateSliders() {
    UpdateView();
    // The handlers are called directly, so the stored volumes reach the audio service without a
    // slider being touched.
    OnMusicValueChanged(musicSlider->Value());
    OnEffectsValueChanged(effectsSlider->Value());
}

void SettingScreen::MusicButtonTap() {
    // A reference into the record, so flipping it changes what ConfirmChange then draws.
    bool& isOn = Data->PlayerData->IsMusicOn;
    isOn = !isOn;
    _audioService->ToggleMusic(isOn);
    ConfirmChange();
}

void SettingScreen::EffectsButtonTap() {
    bool& isOn = Data->PlayerData->IsEffectsOn;
    isOn = !isOn;
    _audioService->ToggleEffects(isOn);
    ConfirmChange();
}

void SettingScreen::VibrationButtonTap() {
    bool& isOn = Data->PlayerData->IsVibrationOn;
    isOn = !isOn;
    ConfirmChange();
}

// A slider also reports being set to the stored volume. That must not make audible what is switched off.
void SettingScreen::OnMusicValueChanged(float value) {
    PlayerData& player = *Data->PlayerData;
    // exchange stores the new volume and returns the old one. With 0.5 stored, a report of 0.5 is
    // no move and is not passed on while music is off; 0.7 is a move and goes through even then.
    const bool wasMoved = std::exchange(player.MusicVolume, value) != value;
    if (wasMoved || player.IsMusicOn) {
        _audioService->ChangeMusicVolume(value);
    }
    ConfirmChange();
}

void SettingScreen::OnEffectsValueChanged(float value) {
    PlayerData& player = *Data->PlayerData;
    const bool wasMoved = std::exchange(player.EffectsVolume, value) != value;
    // The same rule as for music, with the effects' own switch.
    if (wasMoved || player.IsEffectsOn) {
        _audioService->ChangeEffectsVolume(value);
    }
    ConfirmChange();
}

void SettingScreen::ConfirmChange() {
    UpdateView();
    _audioService->Play(Sounds::UiClickSound);
}

} // namespace Client
