/*
 * Checks the arithmetic behind the game's balance: how modifiers change a stat, how curves turn a
 * level into a value, and how upgrades combine both with the player's data. Stats are tested on
 * their own, while the other tests use the workbench fixture, parse small YAML texts or work on
 * its shared data.
 */
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

using Balance = Workbench;
using enum StatModifierType;

// Each call creates a new object, which matters because a stat removes modifiers by identity, not
// by equal values.
SharedModifier Modifier(StatModifierType type, float value, int order = 0,
                        const IStatModifierSource* source = nullptr) {
    return std::make_shared<StatModifier>(StatModifier{value, type, order, source});
}

TEST(Stat, ModifiersApplyByOrderWithPercentAdditionsLast) {
    // The first case gives (100 + 20) * 1.5 = 180, although the percentage has the lower order.
    // Percent additions are summed, so two halves double the value. In the last case 10 replaces
    // the 200 reached so far and the flat 5 follows.
    const std::pair<std::vector<SharedModifier>, float> cases[] = {
        {{Modifier(PercentAddition, 0.5f, 0), Modifier(Flat, 20, 1)}, 180},
        {{Modifier(PercentAddition, 0.5f), Modifier(PercentAddition, 0.5f)}, 200},
        {{Modifier(PercentMultiplication, 2, 1), Modifier(Flat, 20, 0)}, 240},
        {{Modifier(PercentMultiplication, 2), Modifier(JustValues, 10), Modifier(Flat, 5)}, 15},
    };
    for (const auto& [modifiers, value] : cases) {
        Stat stat{100};
        for (const SharedModifier& modifier : modifiers) {
            stat.AddModifier(modifier);
        }
        EXPECT_EQ(stat.Value, value);
    }
    // The value 9 names no modifier type and must be refused.
    EXPECT_THROW(Stat{1}.AddModifier(Modifier(StatModifierType{9}, 1)), std::out_of_range);
}

TEST(Stat, RemovingGoesByIdentityDiscardsDamageAndKeepsTheMaximum) {
    const IStatModifierSource ring;
    Stat stat{100};
    stat.AddModifier(Modifier(Flat, 10, 0, &ring));
    stat.AddModifier(Modifier(Flat, 40, 0, &ring));
    stat.AddValue(-30);
    // The modifiers raise the stat to 150 and the damage leaves 120, which is 0.8 of the maximum.
    EXPECT_FLOAT_EQ(stat.GetInPercent(), 0.8f);
    // This modifier equals the first one but is another object, so nothing is removed. The call
    // still recalculates the stat, which wipes out the damage.
    stat.RemoveModifier(Modifier(Flat, 10, 0, &ring));
    EXPECT_EQ(stat.Value, 150);
    stat.RemoveAllModifiersFromSource(&ring);
    EXPECT_EQ(stat.Value, 110);
    stat.AddModifier(Modifier(Flat, -50));
    EXPECT_EQ(stat.MaxValue, 150);
}

TEST_F(Balance, CurvesGrowByTheirShapeAndRoundHalvesToEven) {
    // The first cases show the defaults: 0 to 100 over 20 levels, clamped beyond. From 10 down to
    // 2, one level takes off 8 / 20 = 0.4. Rounding 125 and 135 to tens gives 120 and 140, the
    // even neighbors. A custom list repeats its last value and falls back to MinValue when empty.
    const std::tuple<const char*, int, float> cases[] = {
        {"{}", 5, 25},
        {"{}", 30, 100},
        {"{MinValue: 10, MaxValue: 2, IsRounding: false}", 1, 9.6f},
        {"GrowthType: Exponential", 10, 25},
        {"GrowthType: Logarithmic", 10, 74},
        {"GrowthType: Logarithmic", 40, 100},
        {"{MaxValue: 125, RoundingMultiple: 10}", 20, 120},
        {"{MaxValue: 135, RoundingMultiple: 10}", 20, 140},
        {"{GrowthType: Custom, CustomValues: [5, 10.4, 20]}", 1, 10},
        {"{GrowthType: Custom, CustomValues: [5, 10, 20]}", 7, 20},
        {"{GrowthType: Custom, MinValue: 3}", 7, 3},
    };
    for (const auto& [yaml, level, value] : cases) {
        EXPECT_FLOAT_EQ(Content::Parse<BalanceCurve>(yaml)->GetValueByLevel(level), value) << yaml;
    }
    EXPECT_THROW(Content::Parse<BalanceCurve>("MaxLevel: 0"), ContentError);
}

TEST_F(Balance, CopyingACurveEmptiesTheListFirstThenWritesEveryLevel) {
    using testing::ElementsAre;
    // Four levels give five values, as level 0 counts too. The steps 2.5 and 7.5 round to 2 and 8.
    const std::pair<const char*, testing::Matcher<std::vector<float>>> cases[] = {
        {"{MaxValue: 10, MaxLevel: 4}", ElementsAre(0, 2, 5, 8, 10)},
        {"{MaxValue: 10, MaxLevel: 4, IsRounding: false}", ElementsAre(0, 2.5f, 5, 7.5f, 10)},
        // A custom curve reads the list it is writing, which starts out empty.
        {"{GrowthType: Custom, CustomValues: [5, 10, 20], MinValue: 3, MaxLevel: 3}", ElementsAre(3, 3, 3, 3)},
    };
    for (const auto& [yaml, values] : cases) {
        BalanceCurve curve = *Content::Parse<BalanceCurve>(yaml);
        curve.CopyCurveToCustomValues();
        EXPECT_THAT(curve.customValues, values) << yaml;
    }
}

TEST_F(Balance, AnUpgradeListedTwiceIsNamedWhereTheSecondIsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"AllUpgrades:\n  - {UpgradeType: Health}\n  - {UpgradeType: Armor}\n  - {UpgradeType: Health}",
         "(text):4: AllUpgrades: a second upgrade of the type Health"},
        {"AllUpgrades:\n  - {UpgradeType: Health, IsBaseStat: true, StatType: Armor}\n"
         "  - {UpgradeType: Armor, IsBaseStat: true, StatType: Armor}",
         "(text):3: AllUpgrades: a second base stat upgrade of Armor"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([yaml] { Content::Parse<StaticData>(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
    }
}

TEST_F(Balance, AnUpgradeAnswersForThePlayersLevel) {
    PlayerData& player = *Shared.PlayerData;
    const UpgradeData& health = Shared.Upgrade(UpgradeType::Health);
    EXPECT_TRUE(health.CanBuyIt()) << "the starting money is exactly the first price";
    player.UpgradesLevel[UpgradeType::Health] = 1;
    EXPECT_FALSE(health.CanBuyIt());
    // With plenty of money the purchase still fails, so the level alone forbids it.
    player.UpgradesLevel[UpgradeType::Health] = 4;
    player.Currency = 1e9;
    EXPECT_FALSE(health.CanBuyIt());

    UpgradeData& skill = Shared.Upgrade(UpgradeType::SpeedUpMachineGun);
    Stat speed{10};
    speed.AddModifier(skill.GetStatModifierByLevel());
    EXPECT_EQ(speed.Value, 15);
    ++player.UpgradesLevel[UpgradeType::SpeedUpMachineGun];
    // The level has changed since the modifier was added. As removal goes by identity, both calls
    // must hand out the same object.
    speed.RemoveModifier(skill.GetStatModifierByLevel());
    EXPECT_EQ(speed.Value, 10) << "a skill's end takes back its start, also at another level";
}

} // namespace
} // namespace Testing
