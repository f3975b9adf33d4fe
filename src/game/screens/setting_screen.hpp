#pragma once

#include "engine/widgets/image.hpp"
#include "engine/widgets/slider.hpp"
#include "game/controls/action_button.hpp"
#include "game/controls/base_screen.hpp"
#include "game/services/audio_service.hpp"

namespace Client {

/// Music, effects and vibration. The choices live in the player's record. Of a switch and its slider, the one that
/// the player used last decides what is heard.
class SettingScreen final : public BaseScreen {
public:
    void Initialize(SharedData& sharedData, AudioService& audioService);
    void UpdateView();
    /// Shows the stored volumes and applies them again.
    void UpdateSliders();

private:
    void ManualStart() override;
    void MusicButtonTap();
    void EffectsButtonTap();
    void VibrationButtonTap();
    void OnMusicValueChanged(float value);
    void OnEffectsValueChanged(float value);
    void CloseScreen() { SetShowState(false); }
    void ConfirmChange();

    Ref<ActionButton> vibrationButton;
    Asset<Sprite> vibrationOnSprite;
    Asset<Sprite> vibrationOffSprite;
    Ref<Image> vibrationStateImage;
    Ref<ActionButton> musicButton;
    Ref<Slider> musicSlider;
    Asset<Sprite> musicOnSprite;
    Asset<Sprite> musicOffSprite;
    Ref<Image> musicStateImage;
    Ref<ActionButton> effectsButton;
    Ref<Slider> effectsSlider;
    Asset<Sprite> effectsOnSprite;
    Asset<Sprite> effectsOffSprite;
    Ref<Image> effectsStateImage;
    Ref<ActionButton> closeButton;

    Ref<AudioService> _audioService;

    FIELDS(vibrationButton, vibrationOnSprite, vibrationOffSprite, vibrationStateImage, musicButton, musicSlider,
           musicOnSprite, musicOffSprite, musicStateImage, effectsButton, effectsSlider, effectsOnSprite,
           effectsOffSprite, effectsStateImage, closeButton)
};

} // namespace Client
