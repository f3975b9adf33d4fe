#pragma once

#include "game/data/player_data.hpp"
#include "game/dormant/items/item_data.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Client {

/// One item that is owned.
struct InventoryItemData {
    std::string SavedId; ///< Its key in the saved table.
    std::string SoId;    ///< The `Id` of its asset.

    bool operator==(const InventoryItemData&) const = default;
};

/// The items that someone owns, kept in step with a saved table. An operation that throws has changed nothing.
class Inventory {
public:
    /// The table must outlive this. Throws for a saved item whose asset the database lacks.
    Inventory(PlayerData::InventoryItemById& savedInventory, const ItemDatabase& itemDatabase, int capacity);

    std::function<void(const ItemData&)> onAddItemEvent;
    std::function<void(const ItemData&)> onRemoveItemEvent;

    PlayerData::InventoryItemById& SavedInventory() const { return _savedInventory; }
    const std::vector<InventoryItemData>& GetInventory() const { return _inventory; }

    /// Saves the item under `createdId`, which must be unused, and counts that on.
    void AddItem(const ItemData& itemData, Rarity rarity, int level, int& createdId);
    void RemoveItem(const ItemData& itemData, std::string savedId);

private:
    std::vector<InventoryItemData> _inventory;
    [[maybe_unused]] int _capacity; ///< Not enforced.
    PlayerData::InventoryItemById& _savedInventory;
};

} // namespace Client
