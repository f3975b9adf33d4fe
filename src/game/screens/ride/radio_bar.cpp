/*
 * Plays the car radio: it finds a station by its wave, sets the dial and plays the clips in turn.
 * The buttons go through TuneTo, which sweeps the dial under a looping noise and starts the new
 * station only when the sweep is finished. Music and noise share one audio source, so the routine
 * that holds it is cancelled before another takes over: _radioToken ends the music,
 * _switchRadioToken the sweep. Initialize has to come first, since the rest uses the audio service
 * it stores.
 */
#include "game/screens/ride/radio_bar.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/async/tween.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/data/sounds.hpp"

#include <algorithm>
#include <cmath>

namespace Client {

void RadioBar::Initialize(AudioService& audioService) {
    _randomizer = RandomStream{Random::NextBits()};
    _audioService = &audioService;
    _previousStation->Clicked.Add(this, &RadioBar::GoToPreviousStation);
    _nextStation->Clicked.Add(this, &RadioBar::GoToNextStation);
}

void RadioBar::EnableRadio() {
    StartRadioStation(_audioService->Data().PlayerData->RadioWave);
}

void RadioBar::DisableRadio() {
    _radioToken.Cancel();
    _switchRadioToken.Cancel();
    _audioService->RadioSource().Stop();
}

void RadioBar::StartRadioStation(int radioWave) {
    const std::vector<RadioStationConfig>& stations = _config->Stations();
    const auto found = std::ranges::find(stations, radioWave, &RadioStationConfig::RadioWave);
    // With stations on waves 20, 45 and 70, wave 45 gives index 1, while 50 gives index 0 and the
    // record is then set to 20.
    _selectedRadioStation = found == stations.end() ? 0 : static_cast<int>(found - stations.begin());

    const RadioStationConfig& station = stations[_selectedRadioStation];
    _audioService->Data().PlayerData->RadioWave = station.RadioWave();
    _radioSlider->SetValue(static_cast<float>(station.RadioWave()));
    _musicIndex = _randomizer.Range(0, static_cast<int>(station.Clips().size()));

    // The old loop has to end first, or two would step _musicIndex and compete for the source.
    _radioToken.Cancel();
    StartRoutine(*this, PlayMusic());
}

Task<> RadioBar::PlayMusic() {
    const std::vector<Asset<AudioClip>>& clips = _config->Stations()[_selectedRadioStation].Clips();
    for (bool isOnAir = true; isOnAir;) {
        AudioSource& source = _audioService->RadioSource();
        source.Clip = clips[_musicIndex];
        source.Play();
        // A cancelled wait gives false, which ends the loop without moving to the next clip.
        isOnAir = co_await Wait::Seconds(source.Clip->Length(), _radioToken.Token());
        if (isOnAir) {
            // Wraps at the end: with three clips, index 2 is followed by 0. A single clip repeats.
            _musicIndex = (_musicIndex + 1) % static_cast<int>(clips.size());
        }
    }
}

void RadioBar::GoToPreviousStation() {
    StartRoutine(*this, TuneTo(_selectedRadioStation - 1));
}

void RadioBar::GoToNextStation() {
    StartRoutine(*this, TuneTo(_selectedRadioStation + 1));
}

Task<> RadioBar::TuneTo(int station) {
    _audioService->Play(Sounds::RadioClick);
    // At either end of the dial the click sounds but the current station plays on.
    if (station < 0 || station >= std::ssize(_config->Stations())) {
        co_return;
    }
    _radioToken.Cancel();       // Or the old station's next tune could cut into the noise.
    _switchRadioToken.Cancel(); // An older move has stopped its noise by the time this returns.

    const int wave = _config->Stations()[station].RadioWave();
    const bool hasArrived = co_await DoSmoothMove(wave);
    // After a move that was cut short, starting the station would override whatever cut it short.
    if (hasArrived) {
        StartRadioStation(wave);
    }
}

Task<bool> RadioBar::DoSmoothMove(int to) {
    AudioSource& source = _audioService->RadioSource();
    source.Loop = true;
    source.Clip = _config->ChangeStationSound();
    source.Play();

    const float from = _radioSlider->Value();
    const auto goal = static_cast<float>(to);
    // From 20 to 45 at 0.02 seconds a point takes 0.5 seconds. A sweep that follows an interrupted
    // one starts where the slider stopped.
    const float seconds = std::abs(goal - from) * _config->ChangeOnePointTime();
    const Tween move =
        Tweens::Between(*this, from, goal, seconds, [this](float wave) { _radioSlider->SetValue(wave); });
    move.WithEase(Ease::Linear);
    const bool hasArrived = co_await Finish(move, _switchRadioToken.Token());

    // This runs after a cancelled move too. PlayMusic does not reset Loop, so leaving it on would
    // make the next clip repeat.
    source.Stop();
    source.Loop = false;
    co_return hasArrived;
}

} // namespace Client
