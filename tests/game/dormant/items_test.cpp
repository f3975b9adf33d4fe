/*
 * Checks items from their definitions through the inventory and the worn equipment to the panels
 * that show them, and the names drawn for bots. The fixture defines five items in two sets, and
 * Own() puts one into Bag under the next free id. Inventory and Equipment work directly on the
 * saved tables they are given, so the tests can build a second object from the same tables to see
 * what would be loaded.
 */
#include "game/dormant/abilities.hpp"
#include "game/dormant/items/equipment.hpp"
#include "game/dormant/names.hpp"
#include "game/dormant/panels/item_panels.hpp"
#include "game/dormant/panels/stat_panels.hpp"
#include "support/workbench.hpp"

#include <cmath>
#include <set>

namespace Testing {
namespace {

using namespace Client;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Items : public Workbench {
protected:
    // The list and this function share the item through a pointer, so the reference returned stays
    // good while the list grows. Database has to be declared before the items that are defined
    // into it.
    const EquipmentItemData& Define(const std::string& id, const std::string& slot, const std::string& set) {
        const auto item =
            Content::Parse<EquipmentItemData>(fmt::format("{{Id: {}, EquipmentType: {}, SetType: {}}}", id, slot, set));
        Database.push_back(item);
        return *item;
    }

    // AddItem() moves NextId on, so the first item owned gets id 7 and the next one 8.
    InventoryItemData Own(const ItemData& item) {
        Bag.AddItem(item, Rarity::Epic, 2, NextId);
        return Bag.GetInventory().back();
    }

    ItemDatabase Database;
    const EquipmentItemData& Hood = Define("hood", "Hat", "Frost");
    const EquipmentItemData& Mitts = Define("mitts", "Gloves", "Frost");
    const EquipmentItemData& Helm = Define("helm", "Hat", "Lava");
    const EquipmentItemData& Clogs = Define("clogs", "Boots", "Lava");
    const EquipmentItemData& Poker = Define("poker", "Weapon", "Lava");
    PlayerData::InventoryItemById SavedItems;
    PlayerData::EquipmentIdByType SavedSlots;
    Inventory Bag{SavedItems, Database, 1};
    int NextId = 7;
};

TEST_F(Items, TheInventoryAndItsSavedTableChangeTogetherOrNotAtAll) {
    std::string heard;
    Bag.onAddItemEvent = [&](const ItemData& item) { heard += "+" + item.Id; };
    Bag.onRemoveItemEvent = [&](const ItemData& item) { heard += "-" + item.Id; };
    Own(Hood);
    Own(Helm);
    Bag.RemoveItem(Hood, Bag.GetInventory().front().SavedId);
    EXPECT_EQ(SavedItems["8"].Rarity, Rarity::Epic);

    // Id 8 belongs to the helm and id 7 has been removed, so both calls throw. They must leave the
    // id, the events and the inventory as they were.
    int usedId = 8;
    EXPECT_ANY_THROW(Bag.AddItem(Clogs, Rarity::Common, 0, usedId));
    EXPECT_ANY_THROW(Bag.RemoveItem(Hood, "7"));
    EXPECT_EQ(usedId, 8);
    EXPECT_EQ(heard, "+hood+helm-hood");
    EXPECT_THAT(Bag.GetInventory(), ElementsAre(InventoryItemData{"8", "helm"}));
    EXPECT_EQ(Inventory(SavedItems, Database, 0).GetInventory(), Bag.GetInventory());
    EXPECT_THAT([&] { Inventory(SavedItems, {}, 0); }, ThrowsMessage<std::exception>(HasSubstr("helm")));
}

TEST_F(Items, EquippingReplacesQuietlyAndUnequippingCopesWithEmptiedSlots) {
    Equipment worn{SavedSlots, Bag, Database};
    std::string heard;
    worn.EquipItemEvent.Add(&World, [&] { heard += "+"; });
    worn.UnequipItemEvent.Add(&World,
                              [&](const ItemData& item, const std::string& id) { heard += "-" + item.Id + id; });
    worn.UnequipAllItem();
    const InventoryItemData hood = Own(Hood);
    const InventoryItemData helm = Own(Helm);
    worn.EquipItem(Hood, hood);
    worn.EquipItem(Helm, helm);
    worn.EquipItem(Helm, helm);
    worn.UnequipItem(Hood, hood);
    worn.EquipItem(Clogs, Own(Clogs));
    // Hood and helm share the Hat slot, and the helm replaces the hood with no unequip event.
    // Equipping the worn helm again gives -helm8 and then +. Unequipping the hood, which is no
    // longer worn, gives nothing, and the clogs add the last +.
    EXPECT_EQ(std::exchange(heard, ""), "++-helm8++");
    EXPECT_TRUE(Equipment(SavedSlots, Bag, Database).IsItemEquipped(helm));

    worn.UnequipAllItem();
    worn.UnequipAllItem();
    EXPECT_EQ(heard, "-clogs9-helm8");
    EXPECT_EQ(SavedSlots.Count(), 0);
}

TEST_F(Items, SetsAreCountedAndATieGoesToTheFirst) {
    SavedSlots.Add(EquipmentType::Ring, "sold");
    Equipment worn{SavedSlots, Bag, Database};
    EXPECT_FALSE(worn.GetEquipment()[EquipmentType::Ring]);
    EXPECT_EQ(worn.GetMaxSetAmount(), SetType::Cowboy);
    for (const EquipmentItemData* item : {&Hood, &Clogs, &Poker, &Mitts}) {
        worn.EquipItem(*item, Own(*item));
    }
    // Frost and Lava have two pieces each. The helm then takes the hood's slot, which makes it
    // three for Lava and one for Frost.
    EXPECT_EQ(worn.GetMaxSetAmount(), SetType::Frost);
    worn.EquipItem(Helm, Own(Helm));
    EXPECT_EQ(worn.GetMaxSetAmount(), SetType::Lava);
    EXPECT_EQ(worn.GetSetEquipAmount(SetType::Lava), 3);
    EXPECT_EQ(worn.GetSetEquipAmount(SetType::Dead), 0);

    // Removes the poker, the last item defined, while it is still worn. Unequipping must fail
    // before it empties any slot, so all five entries stay, among them the ring that is not in the
    // inventory.
    Database.pop_back();
    Equipment lacking{SavedSlots, Bag, Database};
    EXPECT_THAT([&] { lacking.UnequipAllItem(); }, ThrowsMessage<std::exception>(HasSubstr("poker")));
    EXPECT_EQ(SavedSlots.Count(), 5);
}

TEST_F(Items, AuthoringAidsFillTheIdAndTheModifiers) {
    const auto item = Content::Parse<EquipmentItemData>(
        "{Levels: {Common: 1, Mythical: 2}, BasicStatModifierFill: {CustomValues: [3, 5, 8]}}");
    item->OnValidate("Frost Hood");
    EXPECT_EQ(item->Id, "frost hood");
    item->FillBasicStatModifier();
    item->Levels[Rarity::Mythical] = 4;
    // Level 4 asks for more than the three custom values. The call throws and the two modifiers
    // filled before, 3 and 5, are kept.
    EXPECT_ANY_THROW(item->FillBasicStatModifier());
    ASSERT_EQ(item->BasicStatModifier.size(), 2u);
    EXPECT_EQ(item->BasicStatModifier[1].Value, 5.0f);
}

TEST_F(Items, PanelsWriteTheirTextsAndShowOnlyWhatIsFilled) {
    const SceneObject& sheet = Run.Place(R"(
StatPanel: {StatImage: Icon, StatNameText: Title, StatValueText: Amount}
BonusStatPanel: {StatImage: Icon, StatValueText: Amount}
ResourcePanel: {BackgroundImage: Plate, ResourceImage: Icon, ResourceValueText: Amount}
InventoryItemSlotPanel: {ItemImage: Icon, BackgroundItemImage: Plate}
SetPanel: {SetItems: [.], SetNameText: Amount}
StatsPanel: [Icon, Plate]
Children:
  - {Name: Icon, Rect: {}, Image: {}, StatPanel: {}}
  - {Name: Plate, Rect: {}, Image: {}, StatPanel: {}}
  - {Name: Title, Rect: {}, Label: {}}
  - {Name: Amount, Rect: {}, Label: {}})");
    // A reference, so it shows whatever the panels wrote last. They all share the same label and
    // the same two images.
    const std::string& text = sheet.Child(3).GetComponent<Label>().Text();
    const auto shown = [&] { return sheet.Child(0).IsActiveSelf() + sheet.Child(1).IsActiveSelf(); };
    const auto attack = Content::Parse<StatData>("StatShortName: ATK");

    const auto& stat = sheet.GetComponent<StatPanel>();
    stat.SetStat(*attack, 1500);
    EXPECT_EQ(sheet.Child(2).GetComponent<Label>().Text() + text, "ATK:1.50k");
    // The panel shows ten times the value as a percentage: 1.5 becomes 15.0% and a bonus of 0.2
    // becomes 2.0%. A bonus of zero is left out.
    stat.SetStatInPercent(*attack, 1.5f, 0.0f);
    EXPECT_EQ(text, "+15.0%");
    stat.SetStatInPercent(*attack, 1.5f, 0.2f);
    EXPECT_EQ(text, "+15.0% <color=#13fcc4>(+2.0%)</color>");
    sheet.GetComponent<BonusStatPanel>().SetStat({}, 0.25f);
    EXPECT_EQ(text, "2.5");
    sheet.GetComponent<SetPanel>().UpdateData(SetType::Vampire);
    EXPECT_EQ(text, "Vampire Set");

    const auto& resource = sheet.GetComponent<ResourcePanel>();
    resource.Disable();
    resource.SetResourceWithNeeded({}, 5, 5);
    EXPECT_EQ(text, "5/5");
    EXPECT_EQ(shown(), 2);
    resource.SetResourceWithNeeded({}, 4, 2000);
    EXPECT_EQ(text, "<color=#ef3143>4</color>/2.00k");

    ItemSlotPanel& slot = *sheet.GetComponent<SetPanel>().SetItems()[0];
    slot.Init();
    EXPECT_EQ(shown(), 0);
    slot.SetItem(Hood, 3, {});
    EXPECT_EQ(shown(), 2);

    // Zero and NAN count as unfilled but -1 does not, so one panel shows. With three filled
    // modifiers below, the two panels take the first two places and the third is dropped.
    sheet.GetComponent<StatsPanel>().SetStats(std::vector<StatModifier>{{0}, {NAN}, {-1}});
    EXPECT_EQ(shown(), 1);
    sheet.GetComponent<StatsPanel>().SetStats(std::vector<StatModifier>{{1}, {2}, {3}});
    EXPECT_EQ(shown(), 2);
}

TEST_F(Items, EveryOneOf152DifferentNamesCanBeDrawn) {
    std::set<std::string_view> drawn;
    // If all names are equally likely, 3000 draws miss one of the 152 less than once in a million
    // runs.
    for (int draw = 0; draw < 3000; ++draw) {
        drawn.insert(BotNames::GetRandom());
    }
    EXPECT_EQ(drawn.size(), 152u);
}

} // namespace
} // namespace Testing
