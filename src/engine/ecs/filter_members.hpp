#pragma once

#include "engine/ecs/entity.hpp"

#include <vector>

namespace Engine {

/// The entities that match one set of terms, kept up to date as components come and go. While a pass is under way the
/// list stands still; it catches up when the last pass ends.
class FilterMembers {
public:
    FilterMembers(EntityWorld& world, std::vector<ComponentKind> included, std::vector<ComponentKind> excluded)
        : _world(world), _included(std::move(included)), _excluded(std::move(excluded)) {}

    bool HasTerms(const std::vector<ComponentKind>& included, const std::vector<ComponentKind>& excluded) const {
        return included == _included && excluded == _excluded;
    }

    /// Called when an entity gained or lost a component that the terms name.
    void Review(uint32_t index);

    void BeginPass() { ++_passes; }
    void EndPass() {
        if (--_passes == 0 && !_changed.empty()) {
            CatchUp();
        }
    }

    const EntityId* First() const { return Visitable(_members.data()); }
    const EntityId* End() const { return _members.data() + _members.size(); }

    /// The first member from here on that has neither died nor lost an included component during the pass.
    const EntityId* Visitable(const EntityId* member) const { return _changed.empty() ? member : SkipLost(member); }

    Entity Handle(EntityId id) const { return {_world._slot, id}; }

private:
    static constexpr uint32_t kAbsent = ~0u;

    bool HasIncluded(uint32_t index) const;
    const EntityId* SkipLost(const EntityId* member) const;
    void CatchUp();

    EntityWorld& _world;
    std::vector<ComponentKind> _included;
    std::vector<ComponentKind> _excluded;
    std::vector<EntityId> _members;
    std::vector<uint32_t> _placeByIndex;
    std::vector<uint32_t> _changed;
    int _passes = 0;
};

} // namespace Engine
