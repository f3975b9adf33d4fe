#pragma once

#include "engine/widgets/label.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Writes the amount as a whole number, or shortened where that would not fit the label, with a punch.
void ShowAmount(Label& label, double amount);

/// The same, but counts there from the number that the label shows, or from 0 when it shows none.
void CountToAmount(Label& label, double amount);

} // namespace Client
