#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/sound_device.hpp"
#include "engine/core/asset.hpp"
#include "engine/scene/component.hpp"

#include <memory>

namespace Engine {

/// Plays one clip at a time, from no place in particular. A change of any field but `Clip` is heard from the end of
/// the frame; the clip is taken by `Play`.
class AudioSource final : public Component {
public:
    Asset<AudioClip> Clip;
    Asset<AudioMixer> Mixer;
    float Volume = 1.0f; ///< 0 to 1.
    float Pitch = 1.0f;  ///< A factor on the speed.
    bool Loop = false;

    /// From the beginning, also when it is playing already. Without a clip, or while not live, it plays nothing.
    void Play();
    void Stop();

    /// Follows the game's unscaled clock and not the device, so it is the same with and without one.
    bool IsPlaying() const { return _isPlaying; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioOutput;

    void FinishFrame();
    VoiceSettings Settings() const;

    Asset<AudioClip> _playedClip;
    std::unique_ptr<Voice> _voice;
    double _position = 0.0; ///< Seconds into the clip.
    bool _isPlaying = false;
    bool _isStarting = false;

    FIELDS(Clip, Mixer, Volume, Pitch, Loop)
};

} // namespace Engine
