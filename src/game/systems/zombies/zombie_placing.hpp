#pragma once

#include "game/components/zombies.hpp"
#include "game/services/template_factory.hpp"

/// What levels, stops and loot spots have in common when they put zombies into the world.
namespace Client {

/// One entry for each zombie, in random order.
void ListZombies(EnemySpawnDataComponent& list, const std::vector<EnemySpawnData>& groups);

/// How many zombies each listed one stands for.
int CopiesPerZombie(const BalanceData& balance);

/// Facing a random way. `EnemyInitSystem` sets it up.
Entity PlaceZombie(TemplateFactory& factory, const Asset<EnemyData>& enemy, const Vec3& position, Transform& parent);

/// Drops the copies of one listed zombie, each a random step from the one before.
void ScatterZombies(TemplateFactory& factory, const BalanceData& balance, const Asset<EnemyData>& enemy, Vec3 around,
                    Transform& parent);

} // namespace Client
