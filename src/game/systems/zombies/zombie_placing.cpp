/*
 * Turns groups of enemies into a shuffled list with one entry per zombie, and puts zombies into
 * the world from such entries. ScatterZombies multiplies an entry by the balance's spawn
 * multiplier and hands each copy to PlaceZombie, which attaches the enemy data.
 */
#include "game/systems/zombies/zombie_placing.hpp"

#include "game/utility/collections.hpp"
#include "game/utility/numbers.hpp"

#include <algorithm>

namespace Client {

void ListZombies(EnemySpawnDataComponent& list, const std::vector<EnemySpawnData>& groups) {
    list.EnemiesForSpawn.clear();
    for (const EnemySpawnData& group : groups) {
        // The count is unsigned for the vector, so a negative amount would turn into a huge one
        // without the lower limit of 0.
        list.EnemiesForSpawn.insert(list.EnemiesForSpawn.end(), std::max(group.Amount, 0), group.EnemyData);
        list.AllEnemiesAmount += group.Amount;
    }
    Utility::Shuffle(list.EnemiesForSpawn);
}

int CopiesPerZombie(const BalanceData& balance) {
    // The fraction is dropped: 2.9 gives 2 copies, and anything from 0 up to 1 gives none.
    return Utility::TruncateToInt(balance.EnemySpawnMultiplier);
}

Entity PlaceZombie(TemplateFactory& factory, const Asset<EnemyData>& enemy, const Vec3& position, Transform& parent) {
    const Quat facing = AngleAxis(Random::Range(0.0f, 360.0f), kUp);
    return factory.Spawn(enemy->BaseTemplate, position, facing, &parent).Set(EnemyDataComponent{enemy});
}

void ScatterZombies(TemplateFactory& factory, const BalanceData& balance, const Asset<EnemyData>& enemy, Vec3 around,
                    Transform& parent) {
    constexpr float kLongestStep = 5.0f;
    constexpr float kDropHeight = 1.0f;
    for (int copy = 0; copy < CopiesPerZombie(balance); ++copy) {
        // The steps add up, so the third copy can land up to 15 units from the start. Height is
        // replaced on placing, which is why a step may cover less than 5 units on the ground.
        around += Random::OnUnitSphere() * kLongestStep;
        PlaceZombie(factory, enemy, WithHeight(around, kDropHeight), parent);
    }
}

} // namespace Client
