#pragma once

#include "engine/ecs/entity.hpp"
#include "game/data/static_data.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Client {

NAMED_ENUM(ItemType, Chest, Gold, Exp, Health, Heart, Equip, Key, Diamond);
NAMED_ENUM(SetType, Cowboy, Frost, Vampire, Dead, Lava);

struct ItemView {
    Asset<Sprite> ItemSprite;
    Asset<ObjectTemplate> ItemTemplate;
    Asset<ObjectTemplate> DropItemTemplate;

    FIELDS(ItemSprite, ItemTemplate, DropItemTemplate)
};

struct ItemData : BaseDataSO {
    std::string Id; ///< What saved tables know it by.
    Client::ItemType ItemType{};
    Client::Rarity Rarity{};
    std::string ItemName;
    std::string ItemDescription;
    int Price = 0;
    bool IsNotSale = false;
    Client::ItemView ItemView;

    /// An aid for authoring: takes the asset's name, in lower case, as the id.
    void OnValidate(std::string_view assetName);

    FIELDS(Id, ItemType, Rarity, ItemName, ItemDescription, Price, IsNotSale, ItemView)
};

using ItemDatabase = std::vector<Asset<ItemData>>;

/// The first with that id. Throws, naming the id, when there is none.
const ItemData& FindItem(const ItemDatabase& database, const std::string& id);

struct StatBonus {
    Client::Rarity Rarity{};
    Asset<Data::StatData> StatData;
    Client::StatModifier StatModifier;
    std::string Description;

    FIELDS(Rarity, StatData, StatModifier, Description)
};

struct EquipmentItemData final : ItemData {
    using LevelsInRarity = SerializableDictionary<Client::Rarity, int>;

    Client::EquipmentType EquipmentType{};
    Client::SetType SetType{};
    LevelsInRarity Levels;
    int StartFromThisWorld = 0;
    BalanceCurve Scrolls;
    BalanceCurve BasicStatModifierFill;
    StatType BasicStatType{};
    std::vector<StatModifier> BasicStatModifier; ///< By level.
    std::vector<StatBonus> Bonuses;
    StatBonus SetBonus;

    /// An aid for authoring: one flat modifier for each level of the highest rarity, from the fill's custom values.
    /// With too few of those it throws and changes nothing.
    void FillBasicStatModifier();

    FIELDS_AFTER(ItemData, EquipmentType, SetType, Levels, StartFromThisWorld, Scrolls, BasicStatModifierFill,
                 BasicStatType, BasicStatModifier, Bonuses, SetBonus)
};

/// Items with their counts.
struct ItemListData final : BaseDataSO {
    OrderedMap<Asset<ItemData>, int> Value;

    FIELDS(Value)
};

struct Drop {
    Asset<Client::ItemData> ItemData;
    int Amount = 0;
    float Chance = 0.0f;

    FIELDS(ItemData, Amount, Chance)
};

// Entity components.

struct Item {
    Asset<Client::ItemData> ItemData;
};

struct ItemTakenEvent {
    Entity Owner;
    Asset<ItemData> Value;
};

} // namespace Client
