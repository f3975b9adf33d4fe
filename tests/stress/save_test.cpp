/*
 * Damages or interrupts the save and checks that the next start reaches the menu with progress
 * that makes sense. The fixture first has the game write a good save and keeps its text. Tests
 * then either put altered text in place between quit and launch, or fork a copy of the process
 * whose saving is killed or runs out of room. SaveShare splits the long tests into parts that can
 * run side by side.
 */
#include "engine/core/random.hpp"
#include "engine/platform/files.hpp"
#include "stress/stress.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>

namespace Testing {
namespace {

// The two amounts differ so that the money after a start tells which save was read.
constexpr double kOldMoney = 1111.0;
constexpr double kNewMoney = 2222.0;

class Save : public StressTest {
protected:
    Save() {
        _game.Player().Currency = kOldMoney;
        // The quit inside Restart writes the save, which is then read back as the good text.
        _game.Restart();
        _goodText = ReadFile(_game.SaveFile());
    }

    /// Quits, and starts again on what `damage` leaves of the good save.
    void RestartAfter(const std::function<void()>& damage) {
        // The files are changed after the quit, because the quit saves and would overwrite the
        // damage.
        _game.Restart([&] {
            std::ofstream{_game.SaveFile()} << _goodText;
            damage();
        });
        _game.Log.Forget();
        ASSERT_TRUE(_game.IsShown("MainMenuScreen"));
    }

    /// Whether or not the text could be used, the start reaches the menu and does not destroy it.
    void StartOn(const std::string& text) {
        RestartAfter([&] { std::ofstream{_game.SaveFile()} << text; });
        // The folder is expected to hold one file: the save itself, or the rejected text under
        // another name.
        const std::filesystem::directory_iterator files{_game.SaveFile().parent_path()};
        const std::filesystem::path kept = files->path();
        ASSERT_EQ(ReadFile(kept), text);
        if (kept != _game.SaveFile()) {
            ASSERT_EQ(_game.Player().Currency, _game.Data().BalanceData->StartMoney) << "nothing of it is applied";
            // Removed so that the next start again finds a single file here.
            std::filesystem::remove(kept);
        }
    }

    /// Has a copy of this process save, in place of the game's own quit.
    pid_t SaveInAnotherProcess(const std::function<void()>& first, int times) {
        // Written before the fork, so the old progress is on disk whatever happens to the child.
        std::ofstream{_game.SaveFile()} << _goodText;
        // The child changes its own copy of the game; the player in this process keeps the old
        // state.
        const pid_t child = fork();
        if (child == 0) {
            first();
            _game.Player().Currency = kNewMoney;
            for (; times > 0; --times) {
                _game.Data().SaveData();
            }
            // Leaves without running destructors or the rest of the test program, and tells the
            // parent through the status whether a save failed.
            _exit(_game.Log.Count("could not be saved") > 0 ? 1 : 0);
        }
        return child;
    }

    /// Starts on the files as the other process left them.
    void StartOnWhatIsLeft() {
        const std::string left = ReadFile(_game.SaveFile());
        const std::filesystem::path folder = _game.SaveFile().parent_path();
        const std::filesystem::path aside = _game.DataFolder() / "left";
        // The quit in Restart would save over the files under test, so the whole folder is moved
        // away first. Whatever the quit writes is then dropped and the folder put back, along with
        // any unfinished file in it.
        std::filesystem::rename(folder, aside);
        _game.Restart([&] {
            std::filesystem::remove_all(folder);
            std::filesystem::rename(aside, folder);
        });
        ASSERT_TRUE(_game.IsShown("MainMenuScreen")) << left;
    }

    RandomStream _luck{Seed()};
    Game _game{InMenu()};
    std::string _goodText;
};

TEST_F(Save, KilledWhileWritingItHoldsTheOldOrTheNewProgress) {
    for (int kills = 0; kills < Amount(10, 200); ++kills) {
        // A million saves cannot finish within the 8 ms at most before the kill, so it strikes
        // while saving goes on.
        const pid_t child = SaveInAnotherProcess([] {}, 1'000'000);
        usleep(_luck.Range(0, 8000));
        kill(child, SIGKILL);
        // Once the child has been waited for, nothing writes to the files any more.
        waitpid(child, nullptr, 0);
        StartOnWhatIsLeft();
        // A kill before the first save completes leaves the old amount. Any other amount, such as
        // that of a new player, means progress was lost.
        ASSERT_TRUE(_game.Player().Currency == kOldMoney || _game.Player().Currency == kNewMoney);
    }
}

TEST_F(Save, OnAFullDiskItSaysSoAndKeepsTheOldProgress) {
    _game.Log.Expect("could not be saved");
    const auto noRoomAtAll = [this] {
        // On Linux, writing to /dev/full fails for lack of space, so a save that goes through this
        // name cannot be written.
        std::filesystem::create_symlink("/dev/full", _game.SaveFile().string() + ".new");
    };
    const auto roomForHalf = [this] {
        // Going over the file size limit raises this signal, which would end the child. Ignored,
        // it lets the write fail with an error the game can log.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is set in the child only. A good save of 3000 bytes would be cut off at 1500.
        const rlimit room{_goodText.size() / 2, _goodText.size() / 2};
        setrlimit(RLIMIT_FSIZE, &room);
    };
    for (const std::function<void()>& fillDisk :
         {std::function<void()>{noRoomAtAll}, std::function<void()>{roomForHalf}}) {
        int status = 0;
        waitpid(SaveInAnotherProcess(fillDisk, 1), &status, 0);
        // Checks for a normal exit first, as a child ended by a signal has no exit status.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the failure is logged";
        StartOnWhatIsLeft();
        EXPECT_EQ(_game.Player().Currency, kOldMoney);
    }
}

/// The longest tests deal their work out in shares, which run side by side and each stay well within a test's
/// time. Each share has luck of its own.
class SaveShare : public Save, public testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 5;

protected:
    // Share 0 keeps the plain seed, since its product is 0; the others each get a different one.
    SaveShare() { _luck = RandomStream{Seed() ^ (0x9E3779B97F4A7C15u * static_cast<uint64_t>(GetParam()))}; }

    /// This share's part of the steps from 0 to `count`: the first, and the one after its last.
    static std::pair<int, int> Share(int count) {
        // Each share ends where the next begins, so no step is lost or done twice. With 12 steps
        // the bounds are 0, 2, 4, 7, 9 and 12.
        return {count * GetParam() / kShares, count * (GetParam() + 1) / kShares};
    }
};

TEST_P(SaveShare, CutOffAtAnyLengthItIsKeptAside) {
    _game.Log.Expect("damaged");
    const int step = Amount(199, 1);
    // Rounded up so the tail is covered too: 1000 bytes in steps of 199 give six cuts, at 0 to
    // 995. The full length is never among them, as that would be a good save.
    const auto [first, last] = Share((static_cast<int>(_goodText.size()) + step - 1) / step);
    for (int cut = first; cut < last && !HasFailure(); ++cut) {
        const size_t length = static_cast<size_t>(cut * step);
        StartOn(_goodText.substr(0, length));
        ASSERT_FALSE(_game.Player().IsGameLaunchedBefore) << length;
    }
}

TEST_P(SaveShare, MutatedItStillLeadsToAGameThatCanBePlayed) {
    // Limits of the number types, values just past them, and values of the wrong type.
    constexpr std::array kValues{"-1",         "0",     "3",      "99",    "2147483647", "-2147483648",
                                 "4294967296", "1e38",  "-1e308", "1e308", "0.5",        "null",
                                 "true",       "false", "[]",     "{}",    R"("text")"};
    std::vector<std::pair<size_t, size_t>> values;
    // Finds numbers, booleans, empty strings and arrays with no array inside. Positions refer to
    // the good text, and each mutation starts from a fresh copy of it.
    const std::regex value{R"(-?[0-9.]+|true|false|""|\[[^\[\]]*\])"};
    for (std::sregex_iterator found{_goodText.begin(), _goodText.end(), value}, end; found != end; ++found) {
        values.emplace_back(found->position(), found->length());
    }
    const auto any = [this](size_t count) { return static_cast<size_t>(_luck.Range(0, static_cast<int>(count))); };

    _game.Log.Expect("damaged");
    const auto [first, last] = Share(Amount(60, 10'000));
    for (int mutation = first; mutation < last && !HasFailure(); ++mutation) {
        std::string text = _goodText;
        if (mutation % 2 == 0) { // Still JSON, with a value that makes no sense.
            const auto [at, length] = values[any(values.size())];
            text.replace(at, length, kValues[any(kValues.size())]);
        } else { // Bytes changed, lost or added.
            // Every other byte mutation uses a digit or a minus sign, which is more likely to
            // leave text that can be read; the rest use any byte.
            const char byte = mutation % 4 == 1 ? "0123456789-"[any(11)] : static_cast<char>(any(256));
            // Up to two bytes give way to up to two new ones, so the text can shrink, grow or keep
            // its length.
            text.replace(any(text.size()), any(3), any(3), byte);
        }
        SCOPED_TRACE(text);
        StartOn(text);
        // Five shares no factor with two, so both kinds of mutation get a ride.
        if (mutation % 5 == 0 && _game.CanTap("goToMapButton")) {
            _game.StartRide();
            _game.Wait(1s);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, SaveShare, testing::Range(0, SaveShare::kShares));

} // namespace
} // namespace Testing
