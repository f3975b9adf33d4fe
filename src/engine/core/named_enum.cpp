/*
 * Turns the text of an enum's declaration into name and number pairs, then searches them in either
 * direction. The constructor's loop ends because `TakeListItem` uses up the list.
 */
#include "engine/core/named_enum.hpp"

#include "engine/core/words.hpp"

#include <algorithm>

namespace Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    // For nothing but blanks the search gives `npos`; the cap then empties the view instead of
    // overrunning it.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

std::string_view TakeListItem(std::string_view& list) {
    const std::string_view item = list.substr(0, list.find(','));
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return Trimmed(item);
}

EnumNames::EnumNames(std::string_view declaration) {
    for (int value = 0; !declaration.empty(); ++value) {
        const std::string_view item = TakeListItem(declaration);
        const size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            // Sets the loop counter itself, so later items count on from it: "None, Ride = 2,
            // Stop" gives 0, 2 and 3.
            value = ParseInteger(Trimmed(item.substr(equals + 1)));
        }
        _entries.push_back({std::string{Trimmed(item.substr(0, equals))}, value});
    }
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::Name);
    return found == _entries.end() ? std::nullopt : std::optional{found->Value};
}

std::string EnumNames::NameOf(int value) const {
    // Where names share a value, the first declared wins.
    const auto found = std::ranges::find(_entries, value, &Entry::Value);
    return found == _entries.end() ? std::to_string(value) : found->Name;
}

} // namespace Engine
