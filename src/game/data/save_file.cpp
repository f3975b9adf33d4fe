/*
 * Writes a record to its JSON file and reads it back, turning failures of the disk or the text
 * into values that the caller can act on. A read checks what lies at the path, fetches the text
 * and then parses it; a file that does not parse is moved aside, so that the next write cannot
 * destroy it. When the text cannot be had or the file cannot be moved, the answer is Unreadable,
 * which makes Saved hold back its writes.
 */
#include "game/data/save_file.hpp"

#include "engine/content/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/platform/files.hpp"
#include "game/utility/data_path.hpp"

#include <cerrno>
#include <system_error>

namespace Data {
namespace {

// An error number has a meaning only within its category. On POSIX systems these two both carry
// errno values, so one switch serves them; numbers from elsewhere could match by chance and are
// turned away first.
SaveFile::WriteFailure FailureOf(const std::error_code& error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return SaveFile::WriteFailure::Other;
    }
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT: return SaveFile::WriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return SaveFile::WriteFailure::NotAllowed;
    default: return SaveFile::WriteFailure::Other;
    }
}

// The words complete the log sentence "The save file is ...", which is why they bring their own
// article.
std::string_view KindOf(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    default: return "not a file";
    }
}

} // namespace

// Keeps a reference to the type, which must outlive this object. Since the type's name makes the
// file name, renaming a record type makes the game look for a different file.
SaveFile::SaveFile(const TypeInfo& type)
    : _type(type), _path(Utility::GetDataPath() / FormatText("{0}.json", TypeName(*type.Id))) {}

SaveFile::WriteFailure SaveFile::Write(void* record) const {
    std::string text;
    try {
        // The whole text is made before the disk is touched, so a record that cannot be turned
        // into JSON leaves the old file as it was.
        text = WriteJson(record, _type);
    } catch (const std::exception& error) {
        Log::Error(FormatText("The game could not be saved: {0}", error.what()));
        return WriteFailure::Other;
    }
    Log::Info(text);

    std::error_code folderError;
    // A folder that already exists is no error here, so this can run before each write.
    std::filesystem::create_directories(_path.parent_path(), folderError);
    if (folderError) {
        Log::Error(FormatText("The game could not be saved, since its folder {0} could not be made: {1}",
                              _path.parent_path().string(), folderError.message()));
        const WriteFailure failure = FailureOf(folderError);
        // A full disk keeps its own answer, since the player can free space; any other cause is
        // reported as trouble with the folder, even a missing permission.
        return failure == WriteFailure::DiskFull ? failure : WriteFailure::FolderCannotBeMade;
    }
    try {
        ReplaceFile(_path, text);
        // The std::system_error handler has to stand before the one for its base class
        // std::exception, or the error code that tells the causes apart would be lost.
        return WriteFailure::None;
    } catch (const std::system_error& error) {
        Log::Error(FormatText("The game could not be saved: {0}", error.what()));
        return FailureOf(error.code());
    } catch (const std::exception& error) {
        Log::Error(FormatText("The game could not be saved: {0}", error.what()));
        return WriteFailure::Other;
    }
}

SaveFile::Reading SaveFile::Read(void* record, std::string* keptAs) const {
    std::error_code lookError;
    const std::filesystem::file_status status = std::filesystem::status(_path, lookError);
    // Tested before lookError, because the library may set an error code for a missing file too,
    // and a first start would then pass for a failure.
    if (status.type() == std::filesystem::file_type::not_found) {
        return Reading::Missing;
    }
    if (lookError) {
        Log::Error(FormatText("The save file could not be looked for, so the game starts anew and saves nothing over "
                              "it: {0}",
                              lookError.message()));
        return Reading::Unreadable;
    }
    // The status is that of a link's target, so a link to a regular file passes. Opening something
    // like a FIFO could block the game, so other kinds are turned away before the read.
    if (status.type() != std::filesystem::file_type::regular) {
        Log::Error(FormatText("The save file is {0}, so the game starts anew and saves nothing over it: {1}",
                              KindOf(status.type()), _path.string()));
        return Reading::Unreadable;
    }
    std::string text;
    try {
        text = ReadFile(_path);
    } catch (const std::exception& error) {
        Log::Error(FormatText("The save file could not be read, so the game starts anew and saves nothing over it: {0}",
                              error.what()));
        return Reading::Unreadable;
    }
    Log::Info(text);
    try {
        ReadJson(text, record, _type);
        return Reading::Read;
    } catch (const std::exception& error) {
        Log::Error(FormatText("The save file is damaged, so the game starts anew: {0}", error.what()));
        const std::optional<std::filesystem::path> kept = KeepAsDamaged();
        // The damaged text still lies at the save path, so Damaged would let the next save
        // overwrite it; Unreadable prevents that.
        if (!kept) {
            return Reading::Unreadable;
        }
        if (keptAs) {
            *keptAs = kept->filename().string();
        }
        return Reading::Damaged;
    }
}

void SaveFile::ReportHeldBack() {
    Log::Error("The game is not saved, so that the progress in the save file that could not be read stays as it is.");
}

std::optional<std::filesystem::path> SaveFile::KeepAsDamaged() const {
    std::error_code error;
    std::filesystem::path keptAs;
    // Counts up to a free name, since a rename can silently replace an existing file. With
    // damaged-1 and damaged-2 present, the new one becomes damaged-3.
    for (int number = 1; keptAs.empty() || std::filesystem::exists(keptAs, error); ++number) {
        keptAs = _path.parent_path() / FormatText("{0}.damaged-{1}.json", _path.stem().string(), number);
    }
    // Clears the error code on success, so whatever the search above left in it does not count as
    // a failed move.
    std::filesystem::rename(_path, keptAs, error);
    if (error) {
        Log::Error(FormatText("The damaged save file could not be moved aside, so nothing is saved over it: {0}",
                              error.message()));
        return std::nullopt;
    }
    Log::Info(FormatText("The damaged save file is kept as {0}", keptAs.string()));
    return keptAs;
}

} // namespace Data
