/*
 * Checks that no prop of a shipped level blocks the car. For each level it collects footprints
 * along the road and around the loot spots, has the scatter lay out its props, and tests them
 * against that ground.
 */
#include "engine/render/scenery/scatter.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/level_data.hpp"
#include "game/data/static_data.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// The ground that a loot spot and its detour take. The spot appears 0.03 of the path ahead of the car, once the
/// progress is within 0.03 of its own.
Footprint DetourGround(const Course& road, const LevelData& level, const LootSpotData& spot) {
    constexpr float kLead = 0.03f;
    // Progress counts as a share of LevelEndValue, while the lead is a share of the whole path, so
    // it is added after the scaling. A spot at 0.5 with an end value of 0.9 gives 0.47 * 0.9 +
    // 0.03 = 0.453 of the length.
    const Station station = road.At(((spot.SpawnAtThisProgress - kLead) * level.LevelEndValue + kLead) * road.Length());
    const Vec3 center = station.Beside(16.0f) + station.Forward * 22.0f;
    const Vec2 forward{station.Forward.x, station.Forward.z};
    return {{center.x, center.z}, Vec2{forward.y, -forward.x} * 13.0f, forward * 28.0f};
}

/// Scenery has no colliders, so the car would drive straight through.
void ExpectOpenWay(const LevelData& level) {
    constexpr float kHalfRoad = 5.0f;
    constexpr float kLowestInTheWay = 1.0f;
    constexpr float kHighestInTheWay = 4.0f;

    const Scatter& scatter = Scenes::Instantiate(*level.Template, nullptr).GetComponent<Scatter>();
    const Course road{scatter.Path->Spline};
    Footprints way;
    for (float distance = 0.0f; distance < road.Length(); distance += kHalfRoad) {
        const Station station = road.At(distance);
        const Vec2 forward = Vec2{station.Forward.x, station.Forward.z} * kHalfRoad;
        // The strips lie 5 apart and reach 2.5 forward and back, so they join up on a straight.
        way.Add({{station.Position.x, station.Position.z}, {forward.y, -forward.x}, forward * 0.5f});
    }
    for (const LootSpotData& spot : level.LootSpots) {
        way.Add(DetourGround(road, level, spot));
    }

    for (const Prop& prop : scatter.LayOut()) {
        const Mesh& mesh = prop.Model->GetMesh();
        // The box is a cheap first test; only props that pass it have their vertices checked.
        if (!way.Overlap(Footprint::Below(mesh.Bounds(), prop.Placement))) {
            continue;
        }
        for (const MeshVertex& vertex : mesh.Vertices()) {
            const Vec3 point = prop.Placement * Vec4{vertex.Position, 1.0f};
            // A fatal failure leaves only this helper, so the remaining levels are still checked.
            ASSERT_FALSE(point.y > kLowestInTheWay && point.y < kHighestInTheWay &&
                         way.Overlap({.Center = {point.x, point.z}}))
                << "a prop stands at " << point.x << ", " << point.z;
        }
    }
}

TEST(Scenery, NothingStandsOnARoadOrOnTheWayToALootSpot) {
    Game game{InMenu()};
    for (const auto& zone : game.Data().StaticData->Zones) {
        for (const auto& level : zone->Levels) {
            SCOPED_TRACE(level->LevelName);
            ExpectOpenWay(*level);
        }
    }
}

} // namespace
} // namespace Testing
