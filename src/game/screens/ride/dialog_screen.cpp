/*
 * Works through a queue of translation keys, one line at a time. ShowDialog fills the queue and
 * starts the first line. Each tap on OK then cuts the typing short, starts the next line or, with
 * the queue empty, hides the screen and completes the wait.
 */
#include "game/screens/ride/dialog_screen.hpp"

#include "engine/async/scheduler.hpp"
#include "game/services/localizer.hpp"

#include <algorithm>
#include <utility>

namespace Client {
namespace {

/// In UTF-8, every byte but those of the form 10xxxxxx begins a character.
float CharacterCount(std::string_view text) {
    // The letter é is the bytes C3 A9: C3 & C0 is C0 and counts, A9 & C0 is 80 and does not.
    return static_cast<float>(std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

void DialogScreen::Init() {
    BaseScreen::Init();
    _okButton->Clicked.Add(this, &DialogScreen::OkClicked);
}

Wait DialogScreen::ShowDialog(const std::vector<std::string>& keys) {
    if (_showDialogToken) {
        _showDialogToken->Cancel();
    }
    _completionSource = {};
    _dialogsToShow.assign(keys.begin(), keys.end());
    if (keys.empty()) {
        _completionSource.Complete();
    } else {
        ShowNextLine();
    }
    return _completionSource.Completion();
}

void DialogScreen::OkClicked() {
    if (_showDialogToken) {
        _showDialogToken->Cancel();
    } else if (!_dialogsToShow.empty()) {
        ShowNextLine();
    } else {
        _dialogText->SetText("");
        SetShowState(false);
        _completionSource.Complete();
    }
}

void DialogScreen::ShowNextLine() {
    // The key is moved into the coroutine's own parameter, so it outlives the queue entry that is
    // removed next.
    StartRoutine(*this, ShowPharse(std::move(_dialogsToShow.front())));
    _dialogsToShow.pop_front();
}

Task<> DialogScreen::ShowPharse(std::string key) {
    const std::string text = Localizer::Translate(key);
    // At 0.1 seconds a character, a line of 20 takes 2 seconds.
    const Tween typing = TypeOn(*_dialogText, text, _oneSymbolShowTime * CharacterCount(text));
    typing.WithEase(Ease::Linear).OnUnscaledTime();
    // The token exists only during this wait, which is how OkClicked tells typing from a finished
    // line.
    co_await Finish(typing, _showDialogToken.emplace().Token());
    _showDialogToken.reset();
    // Typing that was cut short may have left only part of the line.
    _dialogText->SetText(text);
}

} // namespace Client
