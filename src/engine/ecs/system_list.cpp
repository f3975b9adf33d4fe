/*
 * Connects, initialises and runs its systems in order, with each stage finishing for all of them
 * before the next begins.
 */
#include "engine/ecs/system_list.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>

namespace Engine {

SystemList& SystemList::Add(std::unique_ptr<System> system) {
    _systems.push_back(std::move(system));
    return *this;
}

void SystemList::Connect(const Injections& injections) {
    for (const auto& system : _systems) {
        system->Connect(injections);
    }
    _isConnected = true;
}

void SystemList::Init() {
    // A nested list was already connected by the outer one, and must keep those injections rather
    // than use its own.
    if (!_isConnected) {
        Connect(_injections);
    }
    for (const auto& system : _systems) {
        system->Init();
    }
}

void SystemList::Run() {
    // Without a connection the filters have no members to visit.
    if (!_isConnected) {
        return;
    }
    for (const auto& entry : _systems) {
        System& system = *entry;
        try {
            system.Run();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("{}: {}", TypeName(typeid(system)), error.what()));
        }
    }
}

} // namespace Engine
