#pragma once

#include "engine/core/type_info.hpp"
#include "game/data/base_data.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace Data {

/// The JSON file of one record type, named after that type.
class SaveFile {
public:
    enum class Reading {
        Read,
        Missing,
        Damaged,    ///< Its text is not a record of this type; it has been moved aside.
        Unreadable, ///< The device would not give its text, it is not a file, or a damaged one could not be moved
                    ///< aside. It is left alone.
    };

    /// Why a write did not happen, as far as the player can do something about it.
    enum class WriteFailure {
        None,
        DiskFull,
        FolderCannotBeMade, ///< Something that is not a folder stands in its way, or above it.
        NotAllowed,         ///< Read-only, or not the player's to write.
        Other,
    };

    explicit SaveFile(const TypeInfo& type);

    /// A failure is logged, and leaves the old file whole.
    WriteFailure Write(void* record) const;

    /// Lays the file over the record; when it is not `Read`, the record may be half changed. Failures are logged. After
    /// `Damaged`, `keptAs` holds the name of the file that now keeps the damaged text.
    Reading Read(void* record, std::string* keptAs = nullptr) const;

    /// Says in the log why a save did not happen.
    static void ReportHeldBack();

private:
    std::optional<std::filesystem::path> KeepAsDamaged() const;

    const TypeInfo& _type;
    std::filesystem::path _path;
};

/// What the player is to be told about the save file in this run.
struct SaveStatus {
    bool IsHeldBack = false;   ///< The file could not be read, so nothing is written over it.
    std::string DamagedKeptAs; ///< The file name under which a damaged save was set aside at the start; empty if none.
    SaveFile::WriteFailure LastWriteFailure = SaveFile::WriteFailure::None; ///< Of the last write.

    bool operator==(const SaveStatus&) const = default;
};

/// Gives a record its save file.
template <class Record, class Base>
class Saved : public Base {
public:
    void SaveData() { SaveData(Self()); }

    /// Writes `record` to this one's file in its place. Writes nothing while the file holds progress that could not be
    /// read: it would be lost under this run's.
    void SaveData(Record& record) {
        if (_status.Value.IsHeldBack) {
            SaveFile::ReportHeldBack();
        } else {
            _status.Value.LastWriteFailure = SaveFile{TypeOf<Record>()}.Write(&record);
        }
    }

    const Data::SaveStatus& SaveStatus() const { return _status.Value; }
    bool IsSaveHeldBack() const { return _status.Value.IsHeldBack; }

    /// All or nothing. Members that the file lacks keep their values.
    void LoadData() {
        Record loaded = Self();
        switch (SaveFile{TypeOf<Record>()}.Read(&loaded, &_status.Value.DamagedKeptAs)) {
        case SaveFile::Reading::Read: Self() = loaded; break;
        case SaveFile::Reading::Unreadable: _status.Value.IsHeldBack = true; break;
        default: break;
        }
    }

private:
    /// Belongs to this object and its file, and stays when another record's values are assigned to it.
    struct OwnStatus {
        Data::SaveStatus Value;
        OwnStatus() = default;
        OwnStatus(const OwnStatus&) {}
        OwnStatus& operator=(const OwnStatus&) { return *this; }
    };

    Record& Self() { return static_cast<Record&>(*this); }

    OwnStatus _status;
};

/// An asset that can be saved, and a plain record that can.
template <class Record>
using SaveLoadDataSO = Saved<Record, BaseDataSO>;

template <class Record>
using BaseData = Saved<Record, DataRecord>;

} // namespace Data
