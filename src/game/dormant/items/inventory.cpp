/*
 * Holds the owned items twice, as a saved table keyed by id and as a list of id pairs, and changes
 * both in each operation. The optional callbacks run last, so a listener finds both already up to
 * date.
 */
#include "game/dormant/items/inventory.hpp"

#include "engine/core/text_format.hpp"

#include <algorithm>
#include <stdexcept>

namespace Client {

Inventory::Inventory(PlayerData::InventoryItemById& savedInventory, const ItemDatabase& itemDatabase, int capacity)
    : _capacity(capacity), _savedInventory(savedInventory) {
    for (const auto& [id, saved] : savedInventory) {
        _inventory.push_back({id, FindItem(itemDatabase, saved.SoId).Id});
    }
}

void Inventory::AddItem(const ItemData& itemData, Rarity rarity, int level, int& createdId) {
    // A counter of 7 saves the item under "7" and leaves here as 8. It is raised before the
    // callback, so a listener that adds another item with the same counter gets a fresh id.
    const std::string key = FormatText("{0}", createdId);
    _savedInventory.Add(key, {itemData.Id, level, rarity});
    _inventory.push_back({key, itemData.Id});
    ++createdId;
    if (onAddItemEvent) {
        onAddItemEvent(itemData);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's id may live in the entry that is erased.
void Inventory::RemoveItem(const ItemData& itemData, std::string savedId) {
    // The search comes before either removal, so an unknown id throws with both still whole.
    const auto owned = std::ranges::find(_inventory, savedId, &InventoryItemData::SavedId);
    if (owned == _inventory.end()) {
        throw std::out_of_range(FormatText("The inventory holds no item '{0}'.", savedId));
    }
    _savedInventory.Remove(savedId);
    _inventory.erase(owned);
    if (onRemoveItemEvent) {
        onRemoveItemEvent(itemData);
    }
}

} // namespace Client
