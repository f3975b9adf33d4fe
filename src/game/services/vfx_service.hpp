/*
 * Spawns effects as entities through the template factory, with or without a timer that despawns
 * them.
 */
#pragma once

#include "game/components/spawning.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/template_factory.hpp"

namespace Client {

// Keeps only references, so the shared data and the factory must outlive it.
class VfxService {
public:
    VfxService(SharedData& data, TemplateFactory& templateFactory) : _data(data), _templateFactory(templateFactory) {}

    /// The effect is despawned after `BalanceData::DespawnVfxTime`.
    Entity CreateVFX(const Asset<ObjectTemplate>& effect, const Vec3& position, const Quat& rotation = kNoRotation,
                     Transform* parent = nullptr) const {
        return DespawnAfter(CreateVFXWithoutDespawnTimer(effect, position, rotation, parent),
                            _data.BalanceData->DespawnVfxTime);
    }

    // The caller has to despawn this effect itself. Spawn's default applies, so the entity is
    // marked as belonging to this level.
    Entity CreateVFXWithoutDespawnTimer(const Asset<ObjectTemplate>& effect, const Vec3& position, const Quat& rotation,
                                        Transform* parent) const {
        return _templateFactory.Spawn(effect, position, rotation, parent);
    }

private:
    SharedData& _data;
    TemplateFactory& _templateFactory;
};

} // namespace Client
