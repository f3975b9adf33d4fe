#pragma once

#include "engine/core/event.hpp"
#include "game/dormant/items/inventory.hpp"

#include <optional>
#include <string>

namespace Client {

using SetInfoByType = SerializableDictionary<SetType, int>;

/// What a character wears, kept in step with a saved table. An operation that meets an item whose asset the database
/// lacks throws, and has changed nothing.
class Equipment {
public:
    /// Unequipping takes a slot's key out. A slot without a key is as empty as one without an item.
    using Slots = OrderedMap<EquipmentType, std::optional<InventoryItemData>>;

    /// The table and the inventory must outlive this.
    Equipment(PlayerData::EquipmentIdByType& savedEquipment, const Inventory& inventory, ItemDatabase itemDatabase);

    Event<> EquipItemEvent;
    Event<const ItemData&, const std::string&> UnequipItemEvent; ///< With the item's saved id.

    PlayerData::EquipmentIdByType& SavedEquipment() const { return _savedEquipment; }
    const Slots& GetEquipment() const { return _equipment; }

    /// Another item in the slot is replaced without an unequip event; the same item is taken off first.
    void EquipItem(const EquipmentItemData& itemData, InventoryItemData inventoryItemData);
    void UnequipItem(const EquipmentItemData& itemData, InventoryItemData equipItemData);
    void UnequipAllItem();
    bool IsItemEquipped(const InventoryItemData& inventoryItemData) const;

    /// The set of which most is worn; of equals the one met first, and `Cowboy` when nothing is worn.
    SetType GetMaxSetAmount() const;
    int GetSetEquipAmount(SetType setType) const;

private:
    /// Null for an id that the inventory lacks, and for an item of another kind.
    const EquipmentItemData* DataOf(const std::string& savedId) const;
    SetInfoByType CountSets() const;

    Slots _equipment;
    PlayerData::EquipmentIdByType& _savedEquipment;
    const Inventory& _inventory;
    ItemDatabase _itemDatabase;
};

} // namespace Client
