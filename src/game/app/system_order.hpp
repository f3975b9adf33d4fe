#pragma once

#include "engine/ecs/system_list.hpp"
#include "game/utility/namespaces.hpp"

/// A system sees what the systems before it did in the same run, and what those after it did in the last. An event is
/// removed at the end of the run, so only the systems after its writer ever see it.
namespace Client {

void AddFrameSystems(SystemList& list, EntityWorld& world);
void AddPhysicsStepSystems(SystemList& list);

} // namespace Client
