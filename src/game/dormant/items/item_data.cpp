/*
 * Gives items their ids, finds them again by id, and builds the modifiers of equipment level by
 * level. The search is linear and compares ids exactly, so case matters.
 */
#include "game/dormant/items/item_data.hpp"

#include "engine/core/text_format.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Client {

void ItemData::OnValidate(std::string_view assetName) {
    Id = assetName;
    // Taking the letter as unsigned matters, since `tolower` is undefined for negative character
    // values.
    std::ranges::transform(Id, Id.begin(), [](unsigned char letter) { return std::tolower(letter); });
}

const ItemData& FindItem(const ItemDatabase& database, const std::string& id) {
    const auto found = std::ranges::find(database, id, &ItemData::Id);
    if (found == database.end()) {
        throw std::out_of_range(FormatText("There is no item '{0}'.", id));
    }
    return **found;
}

void EquipmentItemData::FillBasicStatModifier() {
    // Filled apart from the member, so that a throw from `at` leaves the old list alone. With 3
    // levels, the custom values 0, 1 and 2 are read.
    std::vector<StatModifier> modifiers;
    for (int level = 0; level < Levels[Rarity::Mythical]; ++level) {
        modifiers.push_back({BasicStatModifierFill.customValues.at(level), StatModifierType::Flat});
    }
    BasicStatModifier = std::move(modifiers);
}

} // namespace Client
