#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/random.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/slider.hpp"
#include "game/screens/ride/radio_config.hpp"
#include "game/services/audio_service.hpp"

namespace Client {

/// The car radio: a dial, two buttons that tune to the neighbouring station, and that station's music.
/// The player's record keeps the wave.
class RadioBar final : public Component {
public:
    void Initialize(AudioService& audioService);
    void EnableRadio();
    void DisableRadio();

private:
    /// A wave that no station has gives the first station.
    void StartRadioStation(int radioWave);
    Task<> PlayMusic();
    void GoToPreviousStation();
    void GoToNextStation();
    Task<> TuneTo(int station);
    /// False when another move or the end of the ride cut it short.
    Task<bool> DoSmoothMove(int to);

    Ref<Slider> _radioSlider;
    Ref<Button> _previousStation;
    Ref<Button> _nextStation;
    Asset<RadioConfig> _config;

    RandomStream _randomizer;
    Ref<AudioService> _audioService;
    int _selectedRadioStation = 0; ///< An index into the stations. It changes only when a move is finished.
    CancellationSource _radioToken;
    CancellationSource _switchRadioToken;
    int _musicIndex = 0;

    FIELDS(_radioSlider, _previousStation, _nextStation, _config)
};

} // namespace Client
