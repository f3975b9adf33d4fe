#pragma once

#include "engine/core/named_enum.hpp"
#include "game/data/base_data.hpp"

namespace Client {

NAMED_ENUM(AbilityType, ExampleAbility);

/// The base of every ability's asset.
class Ability : public BaseDataSO {
protected:
    Ability() = default;
};

class ExampleAbilityData final : public Ability {};

} // namespace Client
