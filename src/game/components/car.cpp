/*
 * Picks which of the car's parts are in use: the muzzle to fire from, and the upgrade stages that
 * the player's level shows.
 */
#include "game/components/car.hpp"

#include "game/data/player_data.hpp"

#include <algorithm>

namespace Client {

Transform& ChooseShootPoint(const std::vector<Ref<Transform>>& points) {
    const auto active = std::ranges::find_if(
        points, [](const Ref<Transform>& point) { return point->AsObject().IsActiveInHierarchy(); });
    return active != points.end() ? **active : *points.at(0);
}

SceneObject* CarProvider::UpdateView(const PlayerData& playerData, UpgradeType upgradeType) const {
    const UpgradeView& view = Upgrades[upgradeType];
    const std::vector<Ref<SceneObject>>& stages = view.UpgradeViews;
    const int count = static_cast<int>(stages.size());
    const int level = playerData.UpgradesLevel[upgradeType];

    // Of three stages, level 2 gives index 1, level 0 gives -1, and level 5 stays at index 2.
    int last = std::min(level, count) - 1;
    // With three stages and the second empty, level 2 moves on to the third; with the first empty,
    // level 1 shows none.
    if (view.IsReplace && !(last >= 0 && stages[last])) {
        last = level >= count - 1 ? count - 1 : -1; // So a lone stage is always there.
    }
    for (const Ref<SceneObject>& stage : stages) {
        if (stage) {
            stage->SetActive(false);
        }
    }
    // At -1 neither kind of upgrade enters the loop.
    for (int index = view.IsReplace ? std::max(last, 0) : 0; index <= last; ++index) {
        if (stages[index]) {
            stages[index]->SetActive(true);
        }
    }
    return last >= 0 ? stages[last].Get() : nullptr;
}

void CarProvider::UpdateAllViews(const PlayerData& playerData) const {
    for (const auto& [type, view] : Upgrades) {
        UpdateView(playerData, type);
    }
}

} // namespace Client
