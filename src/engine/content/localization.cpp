/*
 * Looks up a text by table, locale and key, and formats the entry it finds with the given
 * arguments.
 */
#include "engine/content/localization.hpp"

namespace Engine {

std::string Localization::Translate(const std::string& table, const std::string& key,
                                    std::span<const FormatArgument> arguments) {
    const Localization& self = Get();
    const auto* locales = self._strings.Tables.Find(table);
    for (const std::string* locale : {&self._locale, &self._strings.FallbackLocale}) {
        // An unknown table leaves this null in both rounds, so the key is returned, unformatted.
        const StringTables::Entries* entries = locales ? locales->Find(*locale) : nullptr;
        if (const std::string* entry = entries ? entries->Find(key) : nullptr) {
            return FormatList(*entry, arguments);
        }
    }
    return key;
}

} // namespace Engine
