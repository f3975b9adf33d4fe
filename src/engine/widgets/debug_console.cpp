/*
 * Watches the pointer for two long holds in a row and opens or closes a sheet of buttons built
 * from the registered containers. Update runs the gesture's small state machine: a hold that
 * counts leaves its place in _firstHold, and the next press decides from it whether it is the
 * second. The sheet is built anew at each opening, so options added while it is open show up at
 * the next one.
 */
#include "engine/widgets/debug_console.hpp"

#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/widgets.hpp"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

constexpr float kHoldSeconds = 2.0f;
constexpr float kLongestGap = 1.0f; ///< Between letting go and holding again.
constexpr float kStillness = 24.0f; ///< In canvas units: how far a held pointer may wander, also between the holds.

SceneObject& Spawn(const std::string& name, Transform* parent) {
    return Scenes::Instantiate(*Content::Load<ObjectTemplate>("templates/ui/console/" + name + ".yaml"), parent);
}

SceneObject& SpawnTitled(const std::string& name, const std::string& title, Transform* parent) {
    SceneObject& object = Spawn(name, parent);
    object.Name = title;
    object.FindInChildren<Label>()->SetText(title);
    return object;
}

} // namespace

void DebugConsole::AddContainer(OptionContainer& container) {
    // Removing first keeps a container that is added twice from being listed twice; it moves to
    // the end instead.
    RemoveContainer(container);
    Get()._containers.emplace_back(&container);
}

void DebugConsole::RemoveContainer(OptionContainer& container) {
    // Also sweeps out references whose container is gone.
    std::erase_if(Get()._containers, [&](const Ref<OptionContainer>& held) { return !held || held == &container; });
}

void DebugConsole::Update(std::span<const PointerEvent> events, bool wasKeyPressed) {
    // The gesture is asked first because it must see each frame's time and events; with the key in
    // front, a key press would skip them.
    if (WasHeldTwice(events) || wasKeyPressed) {
        IsOpen() ? Close() : Open();
    }
}

bool DebugConsole::WasHeldTwice(std::span<const PointerEvent> events) {
    const float seconds = Time::UnscaledDelta();
    // Time is added before the events are read, so a press in this frame starts at zero and a
    // release sees the full length of its hold.
    _sinceFirstHold += seconds;
    if (_hold) {
        _hold->Seconds += seconds;
    }
    const float reach = kStillness * Canvas::OverlayScale();
    for (const PointerEvent& event : events) {
        switch (event.Type) {
        case PointerEvent::Kind::Press: {
            // A press too late or too far away is not lost: it starts over as a first hold. At an
            // overlay scale of 1.5 the reach is 36 pixels.
            const bool isSecond =
                _firstHold && _sinceFirstHold <= kLongestGap && glm::distance(*_firstHold, event.Position) <= reach;
            _hold = Hold{event.Position, 0.0f, isSecond, Widgets::IsBareAt(event.Position)};
            _firstHold.reset();
            break;
        }
        case PointerEvent::Kind::Move:
            if (_hold && glm::distance(_hold->Point, event.Position) > reach) {
                // Wandering off spoils the hold for good, even if the pointer comes back.
                _hold->Counts = false;
            }
            break;
        case PointerEvent::Kind::Release:
            // A second hold never serves as a first, so each toggle takes two fresh holds.
            if (_hold && _hold->Counts && !_hold->IsSecond && _hold->Seconds >= kHoldSeconds) {
                _firstHold = _hold->Point;
                _sinceFirstHold = 0.0f;
            }
            _hold.reset();
            break;
        }
    }
    // The second hold acts as soon as it is long enough, so that the player knows when to let go.
    if (_hold && _hold->IsSecond && _hold->Counts && _hold->Seconds >= kHoldSeconds) {
        // Keeps the same hold from toggling again in the frames until it is let go.
        _hold->Counts = false;
        return true;
    }
    return false;
}

void DebugConsole::Open() {
    std::vector<std::pair<DebugOption, Ref<OptionContainer>>> options;
    for (const Ref<OptionContainer>& container : _containers) {
        for (size_t index = 0; container && index < container->Options().size(); ++index) {
            options.emplace_back(container->Options()[index], container);
        }
    }
    // Brings each category together, which the grouping below relies on. Being stable, it leaves
    // options of equal priority in the order they were added.
    std::ranges::stable_sort(options, {},
                             [](const auto& held) { return std::tie(held.first.Category, held.first.SortPriority); });

    _sheet = &Spawn("sheet", nullptr);
    _sheet->KeepAcrossScenes();
    _sheet->FindChild("closeConsoleButton")->GetComponent<Button>().Clicked.Add(this, &DebugConsole::Close);
    SceneObject* list = _sheet->FindChild("List");
    SceneObject* grid = nullptr;
    // The pointer refers into the sorted options, which must not change during the loop.
    for (const std::string* category = nullptr; const auto& [option, container] : options) {
        if (!category || *category != option.Category) {
            category = &option.Category;
            grid = SpawnTitled("category", *category, list).FindChild("Options");
        }
        SpawnTitled("option", option.Name, grid).GetComponent<Button>().Clicked.Add(container.Get(), option.Action);
    }
}

void DebugConsole::Close() {
    _sheet->SetActive(false);
    std::exchange(_sheet, nullptr)->Destroy();
}

} // namespace Engine
