#pragma once

#include "engine/core/type_info.hpp"
#include "game/data/base_data.hpp"

#include <filesystem>

namespace Data {

/// The JSON file of one record type, named after that type.
class SaveFile {
public:
    explicit SaveFile(const TypeInfo& type);

    /// A failure is logged, and leaves the old file whole.
    void Write(void* record) const;

    /// Lays the file over the record. False when there is no file, or when it is damaged: it is then logged and moved
    /// aside, and the record may be half changed.
    bool Read(void* record) const;

private:
    void KeepAsDamaged() const;

    const TypeInfo& _type;
    std::filesystem::path _path;
};

/// Gives a record its save file.
template <class Record, class Base>
class Saved : public Base {
public:
    void SaveData() { SaveFile{TypeOf<Record>()}.Write(&Self()); }

    /// All or nothing. Members that the file lacks keep their values.
    void LoadData() {
        if (Record loaded = Self(); SaveFile{TypeOf<Record>()}.Read(&loaded)) {
            Self() = loaded;
        }
    }

private:
    Record& Self() { return static_cast<Record&>(*this); }
};

/// An asset that can be saved, and a plain record that can.
template <class Record>
using SaveLoadDataSO = Saved<Record, BaseDataSO>;

template <class Record>
using BaseData = Saved<Record, DataRecord>;

} // namespace Data
