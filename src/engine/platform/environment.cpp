/*
 * Answers questions about the machine: where content and saved data lie, which language the user
 * reads and how numbers are written. Each call asks /proc, the environment or the locale database
 * afresh, and nothing is cached. An unset variable and an empty one count the same.
 */
#include "engine/platform/environment.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace Engine::Environment {
namespace {

constexpr const char* kGameFolder = "ashroad";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path ContentFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program in /usr/bin looks in /usr/bin/content first, then in /usr/share/ashroad/content.
    for (const auto& folder : {programFolder, programFolder.parent_path() / "share" / kGameFolder}) {
        if (std::filesystem::is_directory(folder / "content")) {
            return folder / "content";
        }
    }
    throw std::runtime_error("The game's content is not near " + programFolder.string() +
                             "; name it with --content-dir.");
}

std::filesystem::path DataFolder() {
    // A relative path is passed over, and so is the empty one of an unset variable.
    if (const std::filesystem::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) {
        return data / kGameFolder;
    }
    if (const std::filesystem::path home = Variable("HOME"); !home.empty()) {
        return home / ".local" / "share" / kGameFolder;
    }
    throw std::runtime_error("There is no home folder to keep progress in; name a folder with --data-dir.");
}

std::string Language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Variable(name); !locale.empty()) {
            // "de_DE.UTF-8" gives "de"; a name with none of these marks is kept whole.
            const std::string language = locale.substr(0, locale.find_first_of("_.@"));
            return language == "C" || language == "POSIX" ? "en" : language;
        }
    }
    return "en";
}

// The process keeps the plain locale, so that files read the same everywhere.
NumberMarks Marks() {
    NumberMarks marks;
    // The empty name means the user's locale. If it is not installed the result is null and the
    // default marks stay.
    if (const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        const NumberMarks local{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale)};
        const bool isPlain = local.Decimal == marks.Decimal && local.Group.empty();
        marks = isPlain ? marks : local;
        freelocale(locale);
    }
    return marks;
}

} // namespace Engine::Environment
