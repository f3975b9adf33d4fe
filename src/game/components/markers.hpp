#pragma once

#include "game/utility/namespaces.hpp"

namespace Client {

/// Its set-up system has dealt with it.
struct InitedMarker {};

/// Something that happens once has happened to it.
struct WorkedOutMarker {};
struct FromThisLevelMarker {};

/// A dead car or zombie, a destroyed stop, a loot spot that is over. Never removed.
struct DeadState {};

} // namespace Client
