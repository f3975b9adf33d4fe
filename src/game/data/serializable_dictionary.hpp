#pragma once

#include "engine/core/fields.hpp"
#include "engine/core/ordered_map.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// A table that the save file stores as two lists side by side. Content writes it as a plain YAML map.
template <class K, class V>
class SerializableDictionary : public OrderedMap<K, V> {
public:
    void OnSaving() { SyncListsFromMap(); }
    void OnLoaded() { RebuildMapFromLists(); }

private:
    /// `std::vector<bool>` has no elements that a reader could point at.
    struct Flag {
        using StoredAs = bool;
        bool Value = false;
        operator bool() const { return Value; }
    };
    using StoredValue = std::conditional_t<std::is_same_v<V, bool>, Flag, V>;

    void SyncListsFromMap() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(StoredValue{value});
        }
    }

    /// Takes the pairs that both lists cover. Of a repeated key the last counts.
    void RebuildMapFromLists() {
        this->Clear();
        for (size_t index = 0; index < keyData.size() && index < valueData.size(); ++index) {
            this->Set(keyData[index], valueData[index]);
        }
    }

    // Only the stored form: between saves these are not kept in step.
    std::vector<K> keyData;
    std::vector<StoredValue> valueData;

    FIELDS(keyData, valueData)
};

} // namespace Client
