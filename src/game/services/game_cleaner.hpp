#pragma once

#include "engine/ecs/entity.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Destroys the entities of a module that is being left. Their objects go with its scene.
class GameCleaner final : public Object {
public:
    explicit GameCleaner(EntityWorld& world) : _world(world) {}

    void CleanAfterMenu() const;
    void CleanAfterGame() const;

    /// Destroys the entities whose objects went with a scene: saws, effects, texts and the like.
    void CleanAfterUnload() const;

private:
    EntityWorld& _world;
};

} // namespace Client
