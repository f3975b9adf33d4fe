/*
 * Sends random input to the game, one frame at a time, and throws when money or fuel goes wrong.
 * Play decides how busy the player is and steps the runtime; Act picks what to do before a frame.
 * Each choice is drawn from the one stream, so the same seed on the same game repeats the same
 * play.
 */
#include "stress/random_player.hpp"

#include "engine/core/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Testing {

void RandomPlayer::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (OneIn(600)) { // Frantic spells find the races; calm ones let a ride get somewhere.
            // A draw of 1 means an action on every frame, since OneIn(1) always holds.
            _restlessness = std::array{1, 4, 30, 600}[_luck.Range(0, 4)];
        }
        if (OneIn(_restlessness)) {
            Act();
        }
        // About one frame in 200 is a long one, of up to five seconds.
        _game.Runtime().Step(OneIn(200) ? _luck.Range(0.0f, 5.0f) : kFrame);
        // Written as a negation so that a NaN, which fails every comparison, throws as well.
        if (!(_game.Player().Currency >= 0.0 && _game.Player().Gasoline >= 0.0)) {
            throw std::runtime_error("Money or fuel is negative.");
        }
    }
}

void RandomPlayer::Act() {
    using Kind = PointerEvent::Kind;
    Input& input = Input::Get();
    // The odds are rolled in turn, so each applies only when those above have missed.
    if (OneIn(3000)) {
        _game.Restart();
    } else if (OneIn(150)) {
        const auto key = static_cast<Key>(_luck.Range(0, static_cast<int>(Key::Count)));
        input.SendKey(key, true);
        // The second event is normally the release. Left shift stays down half the time, so later
        // keys can arrive with it held.
        input.SendKey(key, key == Key::LeftShift && OneIn(2));
    } else if (OneIn(300)) {
        _game.Runtime().NotifyPause(true);
        _game.Runtime().NotifyPause(false);
    } else if (OneIn(200)) {
        const glm::ivec2 anySize{_luck.Range(1, 3000), _luck.Range(1, 2000)};
        // Half of the resizes restore the first size, a tenth give a single pixel and the rest any
        // size.
        _game.Runtime().Resize(OneIn(2) ? Screen::kFirstSize : OneIn(5) ? glm::ivec2{1} : anySize);
    } else if (OneIn(6)) { // Part of a drag, or a finger that stays down.
        input.SendPointer({static_cast<Kind>(_luck.Range(0, 3)), OneIn(2) ? PointOnAnyControl() : AnyPoint()});
    } else {
        Vec2 point = OneIn(4) ? AnyPoint() : PointOnAnyControl();
        do { // More taps within the same frame, on the same spot or another.
            input.SendPointer({Kind::Press, point});
            input.SendPointer({Kind::Release, point});
            point = OneIn(2) ? point : PointOnAnyControl();
        } while (OneIn(4));
    }
}

Vec2 RandomPlayer::AnyPoint() {
    // Reaches 5% past each edge, so some points lie outside the window.
    return Vec2{Screen::Size()} * Vec2{_luck.Range(-0.05f, 1.05f), _luck.Range(-0.05f, 1.05f)};
}

Vec2 RandomPlayer::PointOnAnyControl() {
    std::vector<Control*> controls = Scenes::FindAll<Control>();
    if (!OneIn(8)) { // Or nearly every ride would be left within seconds.
        std::erase_if(controls, [](const Control* control) { return control->Owner().Name == "leaveButton"; });
    }
    if (controls.empty()) {
        return AnyPoint();
    }
    const Control& chosen = *controls[_luck.Range(0, static_cast<int>(controls.size()))];
    return chosen.Owner().GetComponent<RectTransform>().ScreenRect().Center();
}

} // namespace Testing
