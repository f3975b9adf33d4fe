#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time, so that content and logs can use them. Only at
/// namespace scope; explicit values must be plain numbers.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    inline const ::Engine::EnumNames& NamesOf(Name) {                                                                  \
        static const ::Engine::EnumNames names{#__VA_ARGS__};                                                          \
        return names;                                                                                                  \
    }                                                                                                                  \
    static_assert(true, "takes the semicolon")

namespace Engine {

class EnumNames {
public:
    struct Entry {
        std::string Name;
        int Value;
    };

    /// Reads a list such as "None, Ride = 2, Stop".
    explicit EnumNames(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return _entries; }
    std::optional<int> ValueOf(std::string_view name) const;

    /// A value without a name gives its number.
    std::string NameOf(int value) const;

private:
    std::vector<Entry> _entries;
};

template <class T>
concept NamedEnum = requires(T value) {
    NamesOf(value);
};

template <NamedEnum T>
std::string ToString(T value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

/// In declared order.
template <NamedEnum T>
std::vector<T> AllValues() {
    std::vector<T> values;
    for (const EnumNames::Entry& entry : NamesOf(T{}).Entries()) {
        values.push_back(static_cast<T>(entry.Value));
    }
    return values;
}

/// Takes the next item off the front of a comma-separated list, without the blanks around it.
std::string_view TakeListItem(std::string_view& list);

} // namespace Engine
