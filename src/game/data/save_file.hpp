#pragma once

#include "engine/core/type_info.hpp"
#include "game/data/base_data.hpp"

#include <filesystem>

namespace Data {

/// The JSON file of one record type, named after that type.
class SaveFile {
public:
    enum class Reading {
        Read,
        Missing,
        Damaged,    ///< Its text is not a record of this type; it has been moved aside.
        Unreadable, ///< The device would not give its text, or a damaged one could not be moved aside. It is left
                    ///< alone.
    };

    explicit SaveFile(const TypeInfo& type);

    /// A failure is logged, and leaves the old file whole.
    void Write(void* record) const;

    /// Lays the file over the record; when it is not `Read`, the record may be half changed. Failures are logged.
    Reading Read(void* record) const;

    /// Says in the log why a save did not happen.
    static void ReportHeldBack();

private:
    bool KeepAsDamaged() const;

    const TypeInfo& _type;
    std::filesystem::path _path;
};

/// Gives a record its save file.
template <class Record, class Base>
class Saved : public Base {
public:
    /// Writes nothing while the file holds progress that could not be read: it would be lost under this run's.
    void SaveData() {
        if (_heldBack.IsHeldBack) {
            SaveFile::ReportHeldBack();
        } else {
            SaveFile{TypeOf<Record>()}.Write(&Self());
        }
    }

    bool IsSaveHeldBack() const { return _heldBack.IsHeldBack; }

    /// All or nothing. Members that the file lacks keep their values.
    void LoadData() {
        Record loaded = Self();
        switch (SaveFile{TypeOf<Record>()}.Read(&loaded)) {
        case SaveFile::Reading::Read: Self() = loaded; break;
        case SaveFile::Reading::Unreadable: _heldBack.IsHeldBack = true; break;
        default: break;
        }
    }

private:
    /// Belongs to this object and its file, and stays when another record's values are assigned to it.
    struct HeldBack {
        bool IsHeldBack = false;
        HeldBack() = default;
        HeldBack(const HeldBack&) {}
        HeldBack& operator=(const HeldBack&) { return *this; }
    };

    Record& Self() { return static_cast<Record&>(*this); }

    HeldBack _heldBack;
};

/// An asset that can be saved, and a plain record that can.
template <class Record>
using SaveLoadDataSO = Saved<Record, BaseDataSO>;

template <class Record>
using BaseData = Saved<Record, DataRecord>;

} // namespace Data
