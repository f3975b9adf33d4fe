#pragma once

#include "engine/core/named_enum.hpp"
#include "game/data/serializable_dictionary.hpp"

#include <memory>
#include <vector>

namespace Client {

NAMED_ENUM(StatType, Health, Armor, Attack, AttackSpeed, AttackRange, DetectRange, CritChance, CritDamageMultiplier,
           Speed, Energy, Acceleration);

/// `PercentMultiplication` holds the factor (1.2) and `PercentAddition` the share (0.2). `JustValues` replaces.
NAMED_ENUM(StatModifierType, Flat, PercentMultiplication, PercentAddition, JustValues);

/// Marks whatever may own modifiers.
class IStatModifierSource {};

struct StatModifier {
    float Value = 0.0f;
    StatModifierType Type = StatModifierType::Flat;
    int Order = 0;
    const IStatModifierSource* Source = nullptr; ///< Only compared, never followed.

    FIELDS(Value, Type, Order)
};

/// A stat knows its modifiers by identity, and sees a change made to one that it holds.
using SharedModifier = std::shared_ptr<StatModifier>;

class Stat {
public:
    float BaseValue = 0.0f;
    float Value = 0.0f;
    float ValueAfterUpgrades = 0.0f;
    float MaxValue = 0.0f; ///< The highest value that modifiers have ever given.

    Stat() = default;
    explicit Stat(float baseValue)
        : BaseValue(baseValue), Value(baseValue), ValueAfterUpgrades(baseValue), MaxValue(baseValue) {}

    /// Percent additions are summed and applied last, whatever their order.
    float CalculateFinalValue() const;

    // These three work `Value` out anew, which discards whatever `AddValue` did.
    void AddModifier(SharedModifier modifier);
    void RemoveModifier(const SharedModifier& modifier);

    /// Despite its name, removes only the source's last modifier.
    void RemoveAllModifiersFromSource(const IStatModifierSource* source);

    void AddValue(float value) { Value += value; }
    void SaveThisUpgradeModifier() { ValueAfterUpgrades = Value; }
    void SetAllValues(float newValue) { BaseValue = Value = MaxValue = newValue; }
    void ResetToBase() { Value = MaxValue; }

    float GetInPercent() const { return MaxValue != 0.0f ? Value / MaxValue : 0.0f; }
    float GetPercent(float percent) const { return MaxValue * percent; }
    float GetValue() const { return Value; }
    float GetBaseValue() const { return BaseValue; }

    static int CompareModifiersOrder(const StatModifier& a, const StatModifier& b) {
        return (a.Order > b.Order) - (a.Order < b.Order);
    }

private:
    std::vector<SharedModifier> _statModifiers;

    FIELDS(BaseValue)
};

/// Configured stats, of which only the base values count.
using StatByType = SerializableDictionary<StatType, Stat>;

/// The component that holds an entity's stats.
struct Stats {
    OrderedMap<StatType, Stat> Value;

    static Stats From(const StatByType& configured);

    Stat& operator[](StatType type) { return Value[type]; }
    const Stat& operator[](StatType type) const { return Value[type]; }
};

} // namespace Client
