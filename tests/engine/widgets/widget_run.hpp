#pragma once

#include "engine/platform/input.hpp"
#include "engine/widgets/button.hpp"
#include "support/test_run.hpp"

#include <string>
#include <utility>

namespace Testing {

/// A run with a pointer, which notes the names of the buttons that it clicks.
class WidgetRun : public TestRun, public Engine::Object {
public:
    using TestRun::TestRun;

    Engine::SceneObject& Show(const std::string& yaml) {
        _shown = &Place(yaml);
        for (Engine::Button* button : _shown->FindAllInChildren<Engine::Button>(Engine::Search::IncludeInactive)) {
            button->Clicked.Add(this, [this, button] { _clicked += button->Owner().Name; });
        }
        return *_shown;
    }

    /// From what was shown last.
    template <class T = Engine::RectTransform>
    T& Find(const std::string& name) const {
        return Engine::Ref {
            _shown->FindChild(name)
            } -> GetComponent<T>();
    }

    Engine::Vec2 MiddleOf(const std::string& name) const { return Find(name).ScreenRect().Center(); }

    void Press(const Engine::Vec2& point) { Send(Engine::PointerEvent::Kind::Press, point); }
    void Move(const Engine::Vec2& point) { Send(Engine::PointerEvent::Kind::Move, point); }

    /// These answer the name of the button that was clicked, if any.
    std::string Release(const Engine::Vec2& point) {
        Send(Engine::PointerEvent::Kind::Release, point);
        return std::exchange(_clicked, {});
    }
    std::string Tap(const Engine::Vec2& point) {
        Press(point);
        return Release(point);
    }

private:
    void Send(Engine::PointerEvent::Kind kind, const Engine::Vec2& point) {
        Engine::Input::Get().SendPointer({kind, point});
        Step();
    }

    Engine::Ref<Engine::SceneObject> _shown;
    std::string _clicked;
};

} // namespace Testing
