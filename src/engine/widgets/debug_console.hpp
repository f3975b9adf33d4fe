#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/scene/scene_object.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct DebugOption {
    std::string Name;
    std::string Category;
    int SortPriority = 0; ///< Lower comes first within its category.
    std::function<void()> Action;
};

/// A set of options that is shown for as long as it exists and the console has it.
class OptionContainer final : public Object {
public:
    void AddOption(DebugOption option) { _options.push_back(std::move(option)); }
    const std::vector<DebugOption>& Options() const { return _options; }

private:
    std::vector<DebugOption> _options;
};

/// A sheet of developer actions over the game. Each option is a button whose object has the option's name.
///
/// F1 opens and closes it, and so does a gesture that no play makes, with a finger or the mouse: the pointer held still
/// for two seconds where there is no control and nothing of the interface but a backdrop, let go, and at once held
/// there again for two seconds.
class DebugConsole final : public Facility<DebugConsole>, public Object {
public:
    static void AddContainer(OptionContainer& container);
    static void RemoveContainer(OptionContainer& container);

    static bool IsOpen() { return static_cast<bool>(Get()._sheet); }

    /// For the frame loop.
    void Update(std::span<const PointerEvent> events, bool wasKeyPressed);

private:
    struct Hold {
        Vec2 Point;
        float Seconds = 0.0f;
        bool IsSecond = false;
        bool Counts = false; ///< Began on a bare spot and has not wandered.
    };

    bool WasHeldTwice(std::span<const PointerEvent> events);
    void Open();
    void Close();

    std::vector<Ref<OptionContainer>> _containers;
    Ref<SceneObject> _sheet;
    std::optional<Hold> _hold;
    std::optional<Vec2> _firstHold; ///< Where the first of two holds was, while the second may still follow.
    float _sinceFirstHold = 0.0f;
};

} // namespace Engine
