#include "engine/widgets/debug_console.hpp"

#include "engine/content/content.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

constexpr int kTapsToToggle = 3;
constexpr float kLongestTapGap = 0.5f;
constexpr float kCornerSize = 80.0f;

bool IsInCorner(const Vec2& point) {
    const float reach = kCornerSize * Canvas::OverlayScale();
    return point.x < reach && point.y > static_cast<float>(Screen::Size().y) - reach;
}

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
    RemoveContainer(container);
    Get()._containers.emplace_back(&container);
}

void DebugConsole::RemoveContainer(OptionContainer& container) {
    std::erase_if(Get()._containers, [&](const Ref<OptionContainer>& held) { return !held || held == &container; });
}

void DebugConsole::Update(std::span<const PointerEvent> events, bool wasKeyPressed) {
    if (WasCornerTappedEnough(events) || wasKeyPressed) {
        IsOpen() ? Close() : Open();
    }
}

bool DebugConsole::WasCornerTappedEnough(std::span<const PointerEvent> events) {
    _sinceCornerTap += Time::UnscaledDelta();
    for (const PointerEvent& event : events) {
        if (event.Type == PointerEvent::Kind::Press) {
            const int earlierTaps = std::exchange(_sinceCornerTap, 0.0f) <= kLongestTapGap ? _cornerTaps : 0;
            _cornerTaps = IsInCorner(event.Position) ? earlierTaps + 1 : 0;
        }
    }
    const bool isEnough = _cornerTaps >= kTapsToToggle;
    _cornerTaps = isEnough ? 0 : _cornerTaps;
    return isEnough;
}

void DebugConsole::Open() {
    std::vector<std::pair<DebugOption, Ref<OptionContainer>>> options;
    for (const Ref<OptionContainer>& container : _containers) {
        for (size_t index = 0; container && index < container->Options().size(); ++index) {
            options.emplace_back(container->Options()[index], container);
        }
    }
    std::ranges::stable_sort(options, {},
                             [](const auto& held) { return std::tie(held.first.Category, held.first.SortPriority); });

    _sheet = &Spawn("sheet", nullptr);
    _sheet->KeepAcrossScenes();
    _sheet->FindChild("closeConsoleButton")->GetComponent<Button>().Clicked.Add(this, &DebugConsole::Close);
    SceneObject* list = _sheet->FindChild("List");
    SceneObject* grid = nullptr;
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
