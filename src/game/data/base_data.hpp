#pragma once

#include "engine/core/object.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {
class SharedData;
}

namespace Data {

/// What all data records have in common.
class DataRecord {
public:
    DataRecord() = default;
    DataRecord(const DataRecord&) = default;
    DataRecord& operator=(const DataRecord&) = default;
    virtual ~DataRecord() = default;

    /// A hook for the reset cheats. No record does anything in it, so they lose no progress.
    virtual void ResetData() {}

protected:
    Ref<Client::SharedData> SharedData; ///< Set only on the records that are injected with it.
};

/// A record that is loaded from the content as an asset.
class BaseDataSO : public DataRecord {};

} // namespace Data
