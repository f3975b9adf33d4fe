/*
 * Fields enlist with their system when constructed, and Connect later fills them in that order.
 */
#include "engine/ecs/system.hpp"

namespace Engine {

SystemField::SystemField(System& system) {
    system._fields.push_back(this);
}

void System::Connect(const Injections& injections) {
    _world = &injections.World();
    for (SystemField* field : _fields) {
        field->Fill(injections);
    }
}

} // namespace Engine
