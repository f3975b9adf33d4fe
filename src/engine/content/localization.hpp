#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/text_format.hpp"

#include <string>

namespace Engine {

struct StringTables {
    using Entries = OrderedMap<std::string, std::string>;

    std::string FallbackLocale;
    OrderedMap<std::string, OrderedMap<std::string, Entries>> Tables; ///< By table, then by locale.

    FIELDS(FallbackLocale, Tables)
};

class Localization : public Facility<Localization> {
public:
    /// The locale is a language code such as "en".
    Localization(std::string locale, StringTables strings) : _locale(std::move(locale)), _strings(std::move(strings)) {}

    /// An entry that the locale lacks comes from the fallback locale; one that both lack reads as its key.
    static std::string Translate(const std::string& table, const std::string& key,
                                 std::span<const FormatArgument> arguments);

private:
    std::string _locale;
    StringTables _strings;
};

} // namespace Engine
