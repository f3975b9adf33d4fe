#include "game/data/save_file.hpp"

#include "engine/content/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/platform/files.hpp"
#include "game/utility/data_path.hpp"

namespace Data {

SaveFile::SaveFile(const TypeInfo& type)
    : _type(type), _path(Utility::GetDataPath() / FormatText("{0}.json", TypeName(*type.Id))) {}

void SaveFile::Write(void* record) const {
    try {
        const std::string text = WriteJson(record, _type);
        Log::Info(text);
        ReplaceFile(_path, text);
    } catch (const std::exception& error) {
        Log::Error(FormatText("The game could not be saved: {0}", error.what()));
    }
}

SaveFile::Reading SaveFile::Read(void* record) const {
    std::error_code lookError;
    if (!std::filesystem::exists(_path, lookError)) {
        if (!lookError) {
            return Reading::Missing;
        }
        Log::Error(FormatText("The save file could not be looked for, so the game starts anew and saves nothing over "
                              "it: {0}",
                              lookError.message()));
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
        return KeepAsDamaged() ? Reading::Damaged : Reading::Unreadable;
    }
}

void SaveFile::ReportHeldBack() {
    Log::Error("The game is not saved, so that the progress in the save file that could not be read stays as it is.");
}

bool SaveFile::KeepAsDamaged() const {
    std::error_code error;
    std::filesystem::path keptAs;
    for (int number = 1; keptAs.empty() || std::filesystem::exists(keptAs, error); ++number) {
        keptAs = _path.parent_path() / FormatText("{0}.damaged-{1}.json", _path.stem().string(), number);
    }
    std::filesystem::rename(_path, keptAs, error);
    if (error) {
        Log::Error(FormatText("The damaged save file could not be moved aside, so nothing is saved over it: {0}",
                              error.message()));
        return false;
    }
    Log::Info(FormatText("The damaged save file is kept as {0}", keptAs.string()));
    return true;
}

} // namespace Data
