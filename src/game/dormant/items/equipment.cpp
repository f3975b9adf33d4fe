/*
 * Keeps the items worn in each slot in step with the saved table of ids, and raises an event for
 * each change. Loading, equipping and unequipping work on records that pair a saved id with an
 * asset id, while the set counts start from the saved ids and go through the inventory to the item
 * database. Both tables have to change together, since the worn records answer what is equipped
 * and the saved ids decide the set counts.
 */
#include "game/dormant/items/equipment.hpp"

#include "game/utility/collections.hpp"

#include <algorithm>
#include <utility>

namespace Client {

Equipment::Equipment(PlayerData::EquipmentIdByType& savedEquipment, const Inventory& inventory,
                     ItemDatabase itemDatabase)
    : _equipment(Utility::FillDefaultValues<EquipmentType, Slots::Value>()), _savedEquipment(savedEquipment),
      _inventory(inventory), _itemDatabase(std::move(itemDatabase)) {
    for (const auto& [slot, savedId] : savedEquipment) {
        // A saved id that the inventory lacks is passed over: its slot keeps the default value,
        // and the saved table keeps the id.
        if (const PlayerData::ItemSaveData* saved = inventory.SavedInventory().Find(savedId)) {
            _equipment.Set(slot, InventoryItemData{savedId, saved->SoId});
        }
    }
}

void Equipment::EquipItem(const EquipmentItemData& itemData, InventoryItemData inventoryItemData) {
    if (_equipment.Contains(itemData.EquipmentType)) {
        // This does something only when the very same item is already worn. Any other item stays
        // in the slot until it is overwritten below.
        UnequipItem(itemData, inventoryItemData);
    }
    // The id has to be read before the next line moves the record away.
    _savedEquipment.Set(itemData.EquipmentType, inventoryItemData.SavedId);
    _equipment.Set(itemData.EquipmentType, std::move(inventoryItemData));
    EquipItemEvent.Raise();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's record may live in the slot that is emptied.
void Equipment::UnequipItem(const EquipmentItemData& itemData, InventoryItemData equipItemData) {
    if (IsItemEquipped(equipItemData)) {
        _equipment.Remove(itemData.EquipmentType);
        _savedEquipment.Remove(itemData.EquipmentType);
        UnequipItemEvent.Raise(itemData, equipItemData.SavedId);
    }
}

void Equipment::UnequipAllItem() {
    using enum EquipmentType;
    // The worn items are copied out first, because unequipping erases keys from the map being
    // walked. It also means that a failed lookup throws before anything is taken off.
    std::vector<std::pair<const EquipmentItemData*, InventoryItemData>> worn;
    for (const EquipmentType slot : {Body, Boots, Gloves, Hat, Ring, Weapon}) {
        if (const Slots::Value* held = _equipment.Find(slot); held && held->has_value()) {
            const InventoryItemData& item = **held;
            if (const auto* data = dynamic_cast<const EquipmentItemData*>(&FindItem(_itemDatabase, item.SoId))) {
                worn.emplace_back(data, item);
            }
        }
    }
    for (const auto& [data, item] : worn) {
        UnequipItem(*data, item);
    }
}

bool Equipment::IsItemEquipped(const InventoryItemData& inventoryItemData) const {
    return std::ranges::any_of(_equipment, [&](const auto& slot) { return slot.second == inventoryItemData; });
}

SetType Equipment::GetMaxSetAmount() const {
    const SetInfoByType counts = CountSets();
    const auto most = std::ranges::max_element(counts, {}, &std::pair<SetType, int>::second);
    return most == counts.end() ? SetType::Cowboy : most->first;
}

int Equipment::GetSetEquipAmount(SetType setType) const {
    const SetInfoByType counts = CountSets();
    return counts.Contains(setType) ? counts[setType] : 0;
}

const EquipmentItemData* Equipment::DataOf(const std::string& savedId) const {
    const PlayerData::ItemSaveData* saved = _inventory.SavedInventory().Find(savedId);
    // The pointer form of the cast yields null for an item that is not equipment, whereas an asset
    // missing from the database throws.
    return saved ? dynamic_cast<const EquipmentItemData*>(&FindItem(_itemDatabase, saved->SoId)) : nullptr;
}

SetInfoByType Equipment::CountSets() const {
    SetInfoByType counts;
    for (const auto& [slot, savedId] : _savedEquipment) {
        if (const EquipmentItemData* data = DataOf(savedId)) {
            // With Frost, Lava and Lava worn, Frost is stored as 1, and Lava first as 1 and then
            // as 2.
            counts.Set(data->SetType, counts.Contains(data->SetType) ? counts[data->SetType] + 1 : 1);
        }
    }
    return counts;
}

} // namespace Client
