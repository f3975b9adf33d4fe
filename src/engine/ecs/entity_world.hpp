#pragma once

#include "engine/core/object.hpp"
#include "engine/ecs/component_pool.hpp"

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Entity;
class FilterMembers;

struct EntityId {
    uint32_t Index = 0;
    uint32_t Generation = 0; ///< Never 0 for a real entity, and never used twice, not even by another world.

    bool operator==(const EntityId&) const = default;
};

/// Owns the entities, their components and the filters over them.
class EntityWorld final : public Object {
public:
    EntityWorld();
    ~EntityWorld() override;

    Entity NewEntity();
    std::vector<Entity> AllEntities() const;
    int EntityCount() const { return static_cast<int>(_records.size() - _freeIndices.size()); }

private:
    friend class Entity;
    friend class FilterMembers;
    template <class...>
    friend class Filter;

    struct Record {
        uint32_t Generation = 0; ///< 0 while the index is free.
        std::bitset<kMostComponentKinds> Kinds;
    };

    /// Handles find their world through a slot, so that they can tell when it is gone. Slot 0 stays empty.
    static inline std::array<EntityWorld*, 8> _worlds{};
    static EntityWorld* InSlot(uint32_t slot) { return _worlds[slot]; }

    bool IsAlive(EntityId id) const {
        return id.Index < _records.size() && _records[id.Index].Generation == id.Generation;
    }
    bool Has(uint32_t index, ComponentKind kind) const { return _records[index].Kinds[kind]; }

    template <class T>
    ComponentPool<T>& PoolOf() {
        std::unique_ptr<UntypedPool>& pool = _pools[ComponentKindOf<T>()];
        if (!pool) {
            pool = std::make_unique<ComponentPool<T>>();
        }
        return static_cast<ComponentPool<T>&>(*pool);
    }

    void Attach(uint32_t index, ComponentKind kind);
    void Detach(uint32_t index, ComponentKind kind);
    void Destroy(uint32_t index);
    void Move(uint32_t from, uint32_t to);
    std::vector<std::string> ComponentNames(uint32_t index) const;

    /// Filters with the same terms share their members.
    FilterMembers& MembersOf(std::vector<ComponentKind> included, std::vector<ComponentKind> excluded);

    void Drop(uint32_t index, ComponentKind kind);
    void Release(uint32_t index);

    uint32_t _slot = 0;
    std::vector<Record> _records;
    std::vector<uint32_t> _freeIndices;
    std::array<std::unique_ptr<UntypedPool>, kMostComponentKinds> _pools;
    std::vector<std::unique_ptr<FilterMembers>> _filters;
    std::array<std::vector<FilterMembers*>, kMostComponentKinds> _filtersByKind;
};

} // namespace Engine
