/*
 * Keeps the record of each entity, tells the filters about each change of components, and reuses
 * the indices of entities that ended. Attach and Drop change one kind and have the filters that
 * name it look again; Detach, Destroy and Move are built on them. An index is recycled through
 * _freeIndices, and the fresh generation it then gets is what tells old handles from new ones.
 */
#include "engine/ecs/entity_world.hpp"

#include "engine/core/type_name.hpp"
#include "engine/ecs/entity.hpp"
#include "engine/ecs/filter_members.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

uint32_t NextGeneration() {
    static uint32_t last = 0;
    // 0 marks a free index, so a counter that wraps from 4294967295 to 0 steps on to 1.
    return ++last != 0 ? last : ++last;
}

/// Takes the set by value, since the visitor may change the entity's own.
template <class Visitor>
void ForEachKind(std::bitset<kMostComponentKinds> kinds, Visitor visit) {
    // Stops at the last kind that is set: with kinds 0 and 3 it looks at four bits.
    for (size_t kind = 0, left = kinds.count(); left > 0; ++kind) {
        if (kinds[kind]) {
            visit(static_cast<ComponentKind>(kind));
            --left;
        }
    }
}

} // namespace

ComponentKind NextComponentKind() {
    static ComponentKind next = 0;
    // Checked before the increment, so the highest number given is kMostComponentKinds - 1, which
    // still fits the arrays and bitsets indexed by kind.
    if (next == kMostComponentKinds) {
        throw std::length_error("There are too many component types; raise kMostComponentKinds.");
    }
    return next++;
}

EntityWorld::EntityWorld() {
    // The search starts at slot 1, which leaves room for seven worlds at once.
    const auto free = std::find(_worlds.begin() + 1, _worlds.end(), nullptr);
    if (free == _worlds.end()) {
        throw std::length_error("There are too many entity worlds.");
    }
    *free = this;
    _slot = static_cast<uint32_t>(free - _worlds.begin());
}

EntityWorld::~EntityWorld() {
    // This runs before the members are destroyed, so a handle used by a component's destructor
    // already finds no world.
    _worlds[_slot] = nullptr;
}

Entity EntityWorld::NewEntity() {
    if (_freeIndices.empty()) {
        _freeIndices.push_back(static_cast<uint32_t>(_records.size()));
        _records.emplace_back();
    }
    const EntityId id{_freeIndices.back(), NextGeneration()};
    _freeIndices.pop_back();
    _records[id.Index].Generation = id.Generation;
    return {_slot, id};
}

std::vector<Entity> EntityWorld::AllEntities() const {
    std::vector<Entity> entities;
    for (uint32_t index = 0; index < _records.size(); ++index) {
        if (_records[index].Generation != 0) {
            entities.push_back({_slot, {index, _records[index].Generation}});
        }
    }
    return entities;
}

void EntityWorld::Attach(uint32_t index, ComponentKind kind) {
    // The bit is set first, because Review reads it.
    _records[index].Kinds[kind] = true;
    for (FilterMembers* filter : _filtersByKind[kind]) {
        filter->Review(index);
    }
}

void EntityWorld::Drop(uint32_t index, ComponentKind kind) {
    _records[index].Kinds[kind] = false;
    _pools[kind]->Reset(index);
    for (FilterMembers* filter : _filtersByKind[kind]) {
        filter->Review(index);
    }
}

void EntityWorld::Release(uint32_t index) {
    // Handles to the old entity are dead from here on, even before the index is given out again.
    _records[index].Generation = 0;
    _freeIndices.push_back(index);
}

void EntityWorld::Detach(uint32_t index, ComponentKind kind) {
    Drop(index, kind);
    if (_records[index].Kinds.none()) {
        Release(index);
    }
}

void EntityWorld::Destroy(uint32_t index) {
    // All kinds go at once, so that losing an excluded one does not let the entity into a filter on its way out.
    ForEachKind(std::exchange(_records[index].Kinds, {}), [&](ComponentKind kind) { Drop(index, kind); });
    // An entity without components drops nothing above but still ends here.
    Release(index);
}

void EntityWorld::Move(uint32_t from, uint32_t to) {
    ForEachKind(_records[from].Kinds, [&](ComponentKind kind) {
        // The value moves before Attach, so the receiver has it by the time filters take the
        // receiver in.
        _pools[kind]->Move(from, to);
        Attach(to, kind);
    });
    // The source still has its kinds set, so this resets the components that were moved from.
    Destroy(from);
}

std::vector<std::string> EntityWorld::ComponentNames(uint32_t index) const {
    std::vector<std::string> names;
    ForEachKind(_records[index].Kinds, [&](ComponentKind kind) { names.push_back(TypeName(_pools[kind]->Type())); });
    return names;
}

FilterMembers& EntityWorld::MembersOf(std::vector<ComponentKind> included, std::vector<ComponentKind> excluded) {
    // Sorted terms make filters that name the same components in another order share one list.
    std::ranges::sort(included);
    std::ranges::sort(excluded);
    for (const auto& filter : _filters) {
        if (filter->HasTerms(included, excluded)) {
            return *filter;
        }
    }
    FilterMembers& filter = *_filters.emplace_back(std::make_unique<FilterMembers>(*this, included, excluded));
    // Excluded kinds count too: losing one can let an entity in.
    for (const auto* kinds : {&included, &excluded}) {
        for (const ComponentKind kind : *kinds) {
            _filtersByKind[kind].push_back(&filter);
        }
    }
    // Entities made before the filter did not reach it through Attach.
    for (uint32_t index = 0; index < _records.size(); ++index) {
        filter.Review(index);
    }
    return filter;
}

} // namespace Engine
