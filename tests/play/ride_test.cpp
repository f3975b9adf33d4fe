#include "game/components/level.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(Ride, FromTheMenuToTheResultAndOnToTheNextLevel) {
    Game game{AtLevel(1)};
    game.RideUntil(Shown("LevelCompleteScreen"));
    game.Step();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::LevelComplete);
    EXPECT_GT(game.Run().KilledOnLevel, 20);
    EXPECT_EQ(game.Player().Currency, game.Run().LevelMoney);

    game.Tap("LevelCompleteScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_EQ(game.Player().LevelIdx, 1);
    EXPECT_EQ(game.Count<LevelProvider>(), 1);
}

} // namespace
} // namespace Testing
