#pragma once

#include "game/utility/namespaces.hpp"

/// Each goes on an entity of its own. A request for 0 changes nothing, but refreshes the counters on screen.
namespace Client {

struct AddCurrencyRequest {
    double Value = 0.0;
};

struct SubtractCurrencyRequest {
    double Value = 0.0;
};

struct AddGasolineRequest {
    double Value = 0.0;
};

struct SubtractGasolineRequest {
    double Value = 0.0;
};

struct EarnCurrencyEvent {
    double Value = 0.0;
};

struct SpendCurrncyEvent {
    double Value = 0.0; ///< As requested, also when there was less to take.
};

} // namespace Client
