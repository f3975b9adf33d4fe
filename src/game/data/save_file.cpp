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

bool SaveFile::Read(void* record) const {
    if (std::error_code ignored; !std::filesystem::exists(_path, ignored)) {
        return false;
    }
    try {
        const std::string text = ReadFile(_path);
        Log::Info(text);
        ReadJson(text, record, _type);
        return true;
    } catch (const std::exception& error) {
        Log::Error(FormatText("The save file is damaged, so the game starts anew: {0}", error.what()));
        KeepAsDamaged();
        return false;
    }
}

void SaveFile::KeepAsDamaged() const {
    std::error_code error;
    std::filesystem::path keptAs;
    for (int number = 1; keptAs.empty() || std::filesystem::exists(keptAs, error); ++number) {
        keptAs = _path.parent_path() / FormatText("{0}.damaged-{1}.json", _path.stem().string(), number);
    }
    std::filesystem::rename(_path, keptAs, error);
    if (error) {
        Log::Error(FormatText("The damaged save file could not be moved aside: {0}", error.message()));
    } else {
        Log::Info(FormatText("The damaged save file is kept as {0}", keptAs.string()));
    }
}

} // namespace Data
