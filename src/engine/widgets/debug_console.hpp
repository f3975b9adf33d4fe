#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/scene/scene_object.hpp"

#include <functional>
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

/// A sheet of developer actions over the game. F1 or three quick taps in the top left corner open and close it. Each
/// option is a button whose object has the option's name.
class DebugConsole final : public Facility<DebugConsole>, public Object {
public:
    static void AddContainer(OptionContainer& container);
    static void RemoveContainer(OptionContainer& container);

    static bool IsOpen() { return static_cast<bool>(Get()._sheet); }

    /// For the frame loop.
    void Update(std::span<const PointerEvent> events, bool wasKeyPressed);

private:
    bool WasCornerTappedEnough(std::span<const PointerEvent> events);
    void Open();
    void Close();

    std::vector<Ref<OptionContainer>> _containers;
    Ref<SceneObject> _sheet;
    int _cornerTaps = 0;
    float _sinceCornerTap = 0.0f;
};

} // namespace Engine
