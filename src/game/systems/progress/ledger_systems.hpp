#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/ledger.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Books money requests. Additions go first, so a frame that earns and spends is not clipped at zero.
class CalculateCurrencySystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<AddCurrencyRequest> _addFilter{this};
    Filter<SubtractCurrencyRequest> _subtractFilter{this};
};

/// The same for fuel, which has no events and refreshes its counters itself.
class CalculateGasolineSystem final : public System {
public:
    void Run() override;

private:
    void Book(double total) const;

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<AddGasolineRequest> _addFilter{this};
    Filter<SubtractGasolineRequest> _subtractFilter{this};
};

class UserInterfaceCurrencySystem final : public System {
public:
    void Run() override;

private:
    void UpdateTexts() const;

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<EarnCurrencyEvent> _earnEventFilter{this};
    Filter<SpendCurrncyEvent> _spendEventFilter{this};
};

} // namespace Client
