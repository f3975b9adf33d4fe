#pragma once

/// The game lives in `Client`, and its data records in `Data`; a saved record's full name is also its file's name.
/// Both see the engine and each other without qualification.
namespace Engine {}

namespace Data {}

namespace Client {
using namespace Engine;
using namespace Data;
} // namespace Client

namespace Data {
using namespace Client;
} // namespace Data
