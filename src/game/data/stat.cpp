/*
 * Folds a stat's modifiers over its base value. Adding one keeps the list sorted by Order, and the
 * calculation relies on that by walking it from front to back. Value caches the result.
 */
#include "game/data/stat.hpp"

#include <algorithm>
#include <stdexcept>

namespace Client {

// With base 100, Flat 20, then PercentMultiplication 1.5 and PercentAddition 0.1 and 0.2, the walk
// gives (100 + 20) * 1.5 = 180, and the shares make it 180 * 1.3 = 234.
float Stat::CalculateFinalValue() const {
    float value = BaseValue;
    float addedShare = 0.0f;
    for (const SharedModifier& modifier : _statModifiers) {
        switch (modifier->Type) {
        case StatModifierType::Flat: value += modifier->Value; break;
        case StatModifierType::PercentMultiplication: value *= modifier->Value; break;
        case StatModifierType::PercentAddition: addedShare += modifier->Value; break;
        // Drops all that was worked out before it, but not addedShare, which still scales the
        // result.
        case StatModifierType::JustValues: value = modifier->Value; break;
        default: throw std::out_of_range("There is no kind of stat modifier " + ToString(modifier->Type) + ".");
        }
    }
    return value * (1.0f + addedShare);
}

void Stat::AddModifier(SharedModifier modifier) {
    _statModifiers.push_back(std::move(modifier));
    // Stable, so modifiers of equal Order apply in the order they were added.
    std::ranges::stable_sort(_statModifiers, [](const SharedModifier& a, const SharedModifier& b) {
        return CompareModifiersOrder(*a, *b) < 0;
    });
    Value = CalculateFinalValue();
    // Removing a modifier leaves this peak as it is.
    MaxValue = std::max(MaxValue, Value);
}

void Stat::RemoveModifier(const SharedModifier& modifier) {
    // Compares pointers, so an equal copy does not match.
    if (const auto held = std::ranges::find(_statModifiers, modifier); held != _statModifiers.end()) {
        _statModifiers.erase(held);
    }
    Value = CalculateFinalValue();
}

void Stat::RemoveAllModifiersFromSource(const IStatModifierSource* source) {
    const auto last = std::find_if(_statModifiers.rbegin(), _statModifiers.rend(),
                                   [source](const SharedModifier& modifier) { return modifier->Source == source; });
    if (last != _statModifiers.rend()) {
        // The base of a reverse iterator lies one past its element, so the step forward makes it
        // point at the element found.
        _statModifiers.erase(std::next(last).base());
        Value = CalculateFinalValue();
    }
}

Stats Stats::From(const StatByType& configured) {
    Stats stats;
    for (const auto& [type, stat] : configured) {
        stats.Value.Add(type, Stat{stat.BaseValue});
    }
    return stats;
}

} // namespace Client
