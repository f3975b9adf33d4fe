/*
 * Lets a RandomPlayer loose on the game and checks two things: that an AutoPlayer can still finish
 * a ride afterwards, and that equal seeds lead to equal states. For the second, the state is
 * gathered as text over several stretches of play and hashed. The hashes are compared within this
 * process, with and without pictures, and with a second process that runs the same test.
 */
#include "engine/content/json.hpp"
#include "engine/core/screen.hpp"
#include "game/bridge/mono_provider.hpp"
#include "stress/random_player.hpp"
#include "stress/stress.hpp"
#include "support/auto_player.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace Testing {
namespace {

constexpr int kFramesPerSitting = 10'000;

class RandomPlay : public StressTest {
protected:
    /// A first launch, or a player somewhere in the campaign with money to spend.
    static Scenario AnyStage(RandomStream& luck) {
        // The upper bound of an integer Range is left out, so this is one chance in three, and the
        // level below runs from 1 to 12.
        if (luck.Range(0, 3) == 0) {
            return Scenario{}.WithSeed(luck.NextBits());
        }
        const int level = luck.Range(1, 13);
        return AtLevel(level).WithSeed(luck.NextBits()).With([level](SharedData& data) {
            data.PlayerData->Currency = 500.0 * level;
            data.PlayerData->Gasoline = 20.0 * level;
            for (auto& [type, bought] : data.PlayerData->UpgradesLevel) {
                // Upgrades grow with the level and stop short of the top: a maximum of 10 gives 7
                // at level 12. Levels the player already has are kept.
                bought = std::max(bought, data.Upgrade(type).MaxLevel * level / 16);
            }
        });
    }

    /// The player's record, the run's state and every entity's place, after each of a few stretches of random play.
    static size_t StateAfterPlaying(const Scenario& scenario, uint64_t seed, bool takesPictures = false) {
        // The one seed drives both the game and the player. It is applied last and so replaces a
        // seed the scenario already has.
        Game game{scenario.WithSeed(seed)};
        RandomPlayer player{game, seed};
        std::string state;
        for (int stretch = 0; stretch < Amount(8, 100); ++stretch) {
            player.Play(500);
            if (takesPictures) {
                game.Runtime().TakeScreenshot();
            }
            // State is added after each stretch, so a difference that later evens out still
            // changes the hash.
            state += WriteJson(&game.Player(), TypeOf<PlayerData>()) + WriteJson(&game.Run(), TypeOf<RuntimeData>());
            for (auto [entity, object] : Filter<SceneObjectProvider>{game.World()}) {
                // An entity without an object still adds a zero position, so the number of
                // entities counts too.
                const Vec3 position = object.Value ? object.Value->Position() : Vec3{};
                state += fmt::format("{} {} {},", position.x, position.y, position.z);
            }
        }
        return std::hash<std::string>{}(state);
    }
};

TEST_F(RandomPlay, BreaksNothingAndLeavesAGameThatCanBePlayedOn) {
    RandomStream luck{Seed()};
    for (int sitting = 0; sitting < Amount(6, 200) && !HasFailure(); ++sitting) {
        SCOPED_TRACE(fmt::format("sitting {}", sitting));
        Game game{AnyStage(luck)};
        RandomPlayer{game, luck.NextBits()}.Play(kFramesPerSitting);
        // Random play may have left a window of a single pixel, where AutoPlayer would find
        // nothing to tap.
        game.Runtime().Resize(Screen::kFirstSize);
        AutoPlayer{game}.FinishRide();
    }
}

TEST_F(RandomPlay, TheSameSeedAndTapsGiveTheSameStateInThisProcessAndInAnother) {
    const Scenario scenario = AtLevel(6).WithStrongCar();
    const std::string state = fmt::format("state {}\n", StateAfterPlaying(scenario, Seed()));
    // The second process prints its state and stops here, or it would start a third.
    if (std::getenv("ASHROAD_SECOND_PROCESS")) {
        std::fputs(state.c_str(), stdout);
        return;
    }
    EXPECT_EQ(state, fmt::format("state {}\n", StateAfterPlaying(scenario.WithPicture(), Seed(), true)));
    // If another seed gave the same state, the equality above would prove nothing.
    EXPECT_NE(state, fmt::format("state {}\n", StateAfterPlaying(scenario, Seed() + 1)));

    const std::string command = fmt::format("ASHROAD_SECOND_PROCESS=1 '{}/ashroad_stress_tests' --gtest_filter={}",
                                            BuildFolder().string(), OwnName());
    const std::unique_ptr<FILE, int (*)(FILE*)> other{popen(command.c_str(), "r"), &pclose};
    // The test framework prints around the line, so it is searched for; its line break keeps a
    // longer number from matching.
    std::string printed(4096, '\0');
    printed.resize(std::fread(printed.data(), 1, printed.size(), other.get()));
    EXPECT_NE(printed.find(state), std::string::npos) << printed;
}

} // namespace
} // namespace Testing
