#pragma once

#include "engine/ecs/system.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/debug_service.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Developer cheats, on the debug console and on keys, in every build. The README lists them. A change of level takes
/// effect with the next ride.
class CheatSystem final : public System {
public:
    void Init() override;
    void Run() override;

    void CheatGetMoney();
    void CheatGetHeroLevel();
    void CheatNextLevel();
    void CheatHideUi();
    void CheatResetPlayerData();
    void OpenAllWorlds();
    void CompleteAllTutorials();
    void GoToPredLastLevel();
    void TimeScale_One();
    void TimeScale_Three();
    void TimeScale_Five();
    void MaxUpgrades();
    void GoToValleyZone();
    void GoToCityZone();
    void ObnulenieMoney();
    void NextMission();

private:
    /// To the nearest level that exists.
    void GoTo(int zone, int level);

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<DebugService> _debugService{this};
};

/// A sample of an options record for the debug console.
class DebugConsoleOptions {
public:
    float MyProperty() const { return _myProperty; }
    void SetMyProperty(float value) { _myProperty = value; }
    float MyRangeProperty() const { return _myRangeProperty; }
    void SetMyRangeProperty(float value) { _myRangeProperty = value; }

private:
    float _myProperty = 0.5f;
    float _myRangeProperty = 0.0f;
};

} // namespace Client
