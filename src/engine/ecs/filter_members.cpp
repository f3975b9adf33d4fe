/*
 * Maintains a dense list of matching entities, with _placeByIndex giving each one's position in
 * it. Review adds, refreshes or removes one entity, but during a pass it only notes the index, so
 * that pointers into the list stay valid; CatchUp replays the notes.
 */
#include "engine/ecs/filter_members.hpp"

#include <algorithm>

namespace Engine {

bool FilterMembers::HasIncluded(uint32_t index) const {
    return std::ranges::all_of(_included, [&](ComponentKind kind) { return _world.Has(index, kind); });
}

void FilterMembers::Review(uint32_t index) {
    if (_passes > 0) {
        _changed.push_back(index);
        return;
    }
    if (index >= _placeByIndex.size()) {
        _placeByIndex.resize(index + 1, kAbsent);
    }
    const uint32_t place = _placeByIndex[index];
    const bool matches = HasIncluded(index) &&
                         std::ranges::none_of(_excluded, [&](ComponentKind kind) { return _world.Has(index, kind); });
    const EntityId id{index, _world._records[index].Generation};

    if (matches && place == kAbsent) {
        _placeByIndex[index] = static_cast<uint32_t>(_members.size());
        _members.push_back(id);
    } else if (matches) {
        _members[place] = id; // The index may have gone to a new entity during a pass.
    } else if (place != kAbsent) {
        // The last member fills the gap. If the one leaving is itself the last, its place is
        // written back for a moment, so kAbsent must be stored after that.
        _members[place] = _members.back();
        _placeByIndex[_members[place].Index] = place;
        _placeByIndex[index] = kAbsent;
        _members.pop_back();
    }
}

const EntityId* FilterMembers::SkipLost(const EntityId* member) const {
    while (member != End() && !(_world.IsAlive(*member) && HasIncluded(member->Index))) {
        ++member;
    }
    return member;
}

void FilterMembers::CatchUp() {
    // _passes is 0 by now, so Review acts at once instead of noting the index again.
    for (const uint32_t index : _changed) {
        Review(index);
    }
    _changed.clear();
}

} // namespace Engine
