/*
 * Reorders, samples and fills collections. The list shuffles and the random pick draw from the
 * shared Random, while the span shuffle builds a stream of its own and so leaves the shared
 * sequence where it was.
 */
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/core/random.hpp"
#include "game/utility/namespaces.hpp"

#include <chrono>
#include <span>
#include <utility>
#include <vector>

namespace Client::Utility {

template <class T>
void Shuffle(std::vector<T>& items) {
    const int count = static_cast<int>(items.size());
    for (int index = 0; index + 1 < count; ++index) {
        // The partner comes from index up to count - 1, taking Range's upper end as exclusive, so
        // an item may stay where it is and settled places are not touched again.
        std::swap(items[index], items[Random::Range(index, count)]);
    }
}

template <class T>
std::vector<T> GetShuffleList(std::vector<T> items) {
    Shuffle(items);
    return items;
}

/// Draws from the clock and not from the game's stream, so it differs from run to run.
template <class T>
void ShuffleArray(std::span<T> items) {
    RandomStream stream{static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    for (int index = static_cast<int>(items.size()) - 1; index > 0; --index) {
        std::swap(items[index], items[stream.Range(0, index + 1)]);
    }
}

template <class T>
const T& PickRandom(const std::vector<T>& items) {
    // The reference points into the list, so it lasts only as long as the element does.
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

template <NamedEnum TKey, class TValue>
OrderedMap<TKey, TValue> FillDefaultValues() {
    OrderedMap<TKey, TValue> table;
    for (const TKey key : AllValues<TKey>()) {
        table.Add(key, TValue{});
    }
    return table;
}

/// -1 for an empty list.
template <class T>
int LastIndex(const std::vector<T>& items) {
    return static_cast<int>(items.size()) - 1;
}

} // namespace Client::Utility
