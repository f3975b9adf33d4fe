#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/core/type_name.hpp"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// A small table that keeps its pairs in the order they were added. Look-ups are linear. Adding a pair moves the
/// others, so hold no reference across `Add` or `Set`.
template <class K, class V>
class OrderedMap {
public:
    using Key = K;
    using Value = V;

    /// Throws for a key that is not there: reading never adds.
    V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this)[key]); }
    const V& operator[](const K& key) const {
        const V* value = Find(key);
        if (!value) {
            throw std::out_of_range("The table has no key " + Describe(key) + ".");
        }
        return *value;
    }

    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        for (const auto& pair : _pairs) {
            if (pair.first == key) {
                return &pair.second;
            }
        }
        return nullptr;
    }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    /// Throws for a key that is already there.
    V& Add(K key, V value) {
        if (Contains(key)) {
            throw std::invalid_argument("The table already has the key " + Describe(key) + ".");
        }
        return _pairs.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Adds or replaces.
    V& Set(K key, V value) {
        V* existing = Find(key);
        return existing ? (*existing = std::move(value)) : Add(std::move(key), std::move(value));
    }

    void Remove(const K& key) {
        std::erase_if(_pairs, [&key](const auto& pair) { return pair.first == key; });
    }

    void Clear() { _pairs.clear(); }
    int Count() const { return static_cast<int>(_pairs.size()); }

    auto begin() { return _pairs.begin(); }
    auto end() { return _pairs.end(); }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

private:
    static std::string Describe([[maybe_unused]] const K& key) {
        if constexpr (NamedEnum<K>) {
            return ToString(key);
        } else if constexpr (std::is_integral_v<K>) {
            return std::to_string(key);
        } else if constexpr (std::is_convertible_v<K, std::string>) {
            return key;
        } else {
            return "of type " + TypeName<K>();
        }
    }

    std::vector<std::pair<K, V>> _pairs;
};

} // namespace Engine
