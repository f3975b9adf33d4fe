/*
 * Checks how a player's progress passes between PlayerData and its JSON file: what a save writes,
 * what a start takes back, and what becomes of a file that is damaged or cannot be read or
 * written. Most tests either change the record behind Shared and save it, or put their own text in
 * place, and then look at the record that StartData() loads. The two records are separate objects,
 * so saved and loaded values can be compared. The disk troubles rest on Linux means such as /proc,
 * /dev/full, links and resource limits.
 */
#include "engine/content/json.hpp"
#include "engine/platform/files.hpp"
#include "support/workbench.hpp"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <functional>
#include <limits>

namespace Testing {
namespace {

using namespace Client;

using testing::ElementsAre;
using testing::Pair;

// Copies the entries in the table's own order, so ElementsAre checks order too. With braces
// instead of round brackets the vector would hold the two iterators.
template <class Table>
auto PairsOf(const Table& table) {
    return std::vector(table.begin(), table.end());
}

class SavedGame : public Workbench {
protected:
    PlayerData& StartFrom(std::string_view text) {
        ReplaceFile(File, text);
        return *StartData().PlayerData;
    }

    // Reads everything in the folder and not just File, so a leftover draft or a file set aside
    // shows up as one text more. The order of a directory walk is not specified.
    std::vector<std::string> TextsInTheFolder() const {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator{File.parent_path()}) {
            texts.push_back(ReadFile(entry));
        }
        return texts;
    }

    const std::filesystem::path File = Run.DataFolder() / "SaveData" / "Data.PlayerData.json";
};

TEST_F(SavedGame, AFirstPauseWritesEveryMemberInOrderAndResumingWritesNothing) {
    Run.Runtime().NotifyPause(false);
    EXPECT_FALSE(exists(File));
    Run.Runtime().NotifyPause(true);

    std::string taskKeys = "0";
    std::string taskValues = R"({"CurrentValue":0})";
    for (int task = 1; task < 100; ++task) {
        taskKeys += "," + std::to_string(task);
        taskValues += R"(,{"CurrentValue":0})";
    }
    // Compares the whole text, so member order, number format and defaults all count. A table is
    // stored as two parallel lists: keys 0 and 9 with values 0 and 1 mean level 0 for key 0 and
    // level 1 for key 9.
    EXPECT_EQ(ReadFile(File),
              R"({"IsGameLaunchedBefore":true,"IsVibrationOn":true,"IsMusicOn":true,"IsEffectsOn":true,)"
              R"("MusicVolume":0.5,"EffectsVolume":0.5,"RadioWave":-1,"Currency":50.0,"Gasoline":0.0,"ZoneIdx":0,)"
              R"("LevelIdx":0,"LevelTry":0,"EventLevelIdx":0,"PlayerLevel":1,"Experience":0.0,"CarIdx":0,)"
              R"("MissionIdx":0,"LoosesAmount":0,"IdleRewardLevel":1,"IdleRewardSeconds":0,)"
              R"("IsLastBattleWasFailed":false,"IsTimerGot":false,"IdleRewardTimeKey":"","CurrentTutorialStep":0,)"
              R"("TutrorialStates":{"keyData":[0,1,2,3,4,5,6,7,8,9],)"
              R"("valueData":[false,false,false,false,false,false,false,false,false,false]},)"
              R"("UpgradesLevel":{"keyData":[0,9],"valueData":[0,1]},"Tasks":{"keyData":[)" +
                  taskKeys + R"(],"valueData":[)" + taskValues +
                  R"(]},"Missions":[{"CompletedCounter":0,"IsCompleted":false,"IsRewardTaken":false},)"
                  R"({"CompletedCounter":0,"IsCompleted":false,"IsRewardTaken":false}],)"
                  R"("NumberOfFailsPerLevel":{"keyData":[],"valueData":[]}})");
}

TEST_F(SavedGame, ProgressComesBackExactlyAfterQuitting) {
    PlayerData& player = *Shared.PlayerData;
    // About 3.33e16, which is above 2^53. Neighbouring doubles lie 4 apart there, so a text
    // shortened to 15 digits would come back as another value.
    player.Currency = 1e17 / 3;
    player.MusicVolume = 0.3f;
    player.LevelIdx = 2;
    player.UpgradesLevel[UpgradeType::Health] = 5; // The highest that can be bought, and a mission's reward.
    player.TutrorialStates[TutorialStep::GoToMap] = true;
    player.Tasks[TaskType::KillBosses].CurrentValue = 3;
    player.Missions[1].IsCompleted = true;
    player.NumberOfFailsPerLevel.Add(3, 1);
    player.NumberOfFailsPerLevel.Add(1, 2);
    Run.Runtime().NotifyQuit();

    PlayerData& loaded = *StartData().PlayerData;
    EXPECT_EQ(loaded.Currency, player.Currency);
    EXPECT_EQ(loaded.MusicVolume, 0.3f);
    EXPECT_THAT(PairsOf(loaded.NumberOfFailsPerLevel), ElementsAre(Pair(3, 1), Pair(1, 2)));
    // Writing the loaded record again must give the same text, which covers the members not
    // compared one by one and shows that the start corrected none of them.
    EXPECT_EQ(WriteJson(&loaded, TypeOf<PlayerData>()), ReadFile(File));
}

TEST_F(SavedGame, EveryNumberAtTheEdgesOfItsKindReadsBackAsTheSameValue) {
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    using Int = std::numeric_limits<int>;
    const std::tuple<float, double, int> cases[] = {
        {Float::max(), Double::max(), Int::max()},
        {Float::lowest(), Double::lowest(), Int::min()},
        {Float::min(), Double::min(), 0},
        {Float::denorm_min(), Double::denorm_min(), -1},
        {-Float::denorm_min(), -Double::denorm_min(), 1},
        {std::nextafter(Float::max(), 0.0f), std::nextafter(Double::max(), 0.0), Int::max() - 1},
        {-0.0f, -0.0, Int::min() + 1},
        {1.0f / 3, 1e17 / 3, 7},
    };
    PlayerData& player = *Shared.PlayerData;
    for (const auto& [real, number, whole] : cases) {
        player.Experience = player.MusicVolume = real;
        player.Currency = player.Gasoline = number;
        player.RadioWave = player.IdleRewardSeconds = whole;
        player.NumberOfFailsPerLevel.Clear();
        player.NumberOfFailsPerLevel.Add(whole, whole);
        Shared.SaveData();

        player.Experience = player.MusicVolume = 5.0f;
        player.Currency = player.Gasoline = 5.0;
        player.RadioWave = player.IdleRewardSeconds = 5;
        player.NumberOfFailsPerLevel.Clear();
        player.LoadData();
        const std::string trace = ReadFile(File);
        for (const float loaded : {player.Experience, player.MusicVolume}) {
            // Compares bits because -0.0 == 0.0 is true, so a lost sign would pass an ordinary
            // comparison.
            EXPECT_EQ(std::bit_cast<uint32_t>(loaded), std::bit_cast<uint32_t>(real)) << trace;
        }
        for (const double loaded : {player.Currency, player.Gasoline}) {
            EXPECT_EQ(std::bit_cast<uint64_t>(loaded), std::bit_cast<uint64_t>(number)) << trace;
        }
        EXPECT_THAT((std::array{player.RadioWave, player.IdleRewardSeconds}), ElementsAre(whole, whole)) << trace;
        EXPECT_THAT(PairsOf(player.NumberOfFailsPerLevel), ElementsAre(Pair(whole, whole))) << trace;
    }
    EXPECT_THAT(TextsInTheFolder(), testing::SizeIs(1)) << "nothing was set aside";
}

// The halfway point between the largest float, about 3.40282347e+38, and 2^128 is about
// 3.40282357e+38. So 3.40282356e+38 still rounds down to the largest float, while 3.4028236e+38
// lies beyond and is refused. At the other end 1e-45 is nearer to the smallest denormal, about
// 1.4e-45, than to zero, and 1e-46 is nearer to zero.
TEST_F(SavedGame, AFloatReadsBackFromTheShortestTextThatNamesIt) {
    // The text of the largest float is a little larger than the float itself; a little more would be infinite.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"3.4028235e+38", std::numeric_limits<float>::max()},
        {"-3.4028235e+38", std::numeric_limits<float>::lowest()},
        {"3.40282356e+38", std::numeric_limits<float>::max()},
        {"3.4028236e+38", std::nullopt},
        {"-3.5e+38", std::nullopt},
        {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"1e-46", 0.0f},
    };
    Run.Log.Expect("is damaged");
    for (const auto& [number, expected] : cases) {
        const PlayerData& player = StartFrom(fmt::format(R"({{"Currency":900,"Experience":{}}})", number));
        // Asks whether the row has a value, not whether it is nonzero, so 1e-46 expects 900 too.
        // Currency stands before the refused number, so 50 shows that the whole text was
        // discarded.
        EXPECT_EQ(player.Currency, expected ? 900 : 50) << number;
        EXPECT_EQ(player.Experience, expected.value_or(0.0f)) << number;
    }
    EXPECT_EQ(Run.Log.Count("is damaged"), 2);
}

TEST_F(SavedGame, LoadingTakesExactlyThePairsThatBothListsCover) {
    // Five keys meet three values, so 2:5, 1:6 and 2:7 are taken and keys 3 and 4 are dropped. The
    // second 2 overwrites the value of the first but keeps its place, which gives 2:7, 1:6.
    ReplaceFile(File, R"({"UpgradesLevel":{"keyData":[2,1,2,3,4],"valueData":[5,6,7]},"Missions":[],"Nickname":1})");
    PlayerData& player = *Shared.PlayerData;
    // Loading alone, unlike a start, adds no missing entries, so the empty Missions list stays
    // empty.
    player.LoadData();
    EXPECT_THAT(PairsOf(player.UpgradesLevel), ElementsAre(Pair(UpgradeType::Attack, 7), Pair(UpgradeType::Armor, 6)));
    EXPECT_TRUE(player.Missions.empty());
    EXPECT_EQ(player.Currency, 50);
}

TEST_F(SavedGame, AStartAddsMissingEntriesAndBringsIndicesIntoRange) {
    const PlayerData& high = StartFrom(R"({"ZoneIdx":7,"LevelIdx":2,"CarIdx":1,"MissionIdx":2,"IdleRewardLevel":3,
        "CurrentTutorialStep":44,"Missions":[{"IsCompleted":true}],"Tasks":{},
        "UpgradesLevel":{"keyData":[77,0],"valueData":[3,999]},"TutrorialStates":{"keyData":[6],"valueData":[true]}})");
    // The level is held to the corrected zone. Zone 7 becomes 1, and level 2, which exists in zone
    // 0, is past the end of zone 1 and becomes 1.
    EXPECT_THAT((std::array{high.ZoneIdx, high.LevelIdx, high.CarIdx, high.MissionIdx, high.IdleRewardLevel}),
                ElementsAre(1, 1, 0, 1, 2));
    EXPECT_EQ(high.CurrentTutorialStep, TutorialStep::SkillUse);
    EXPECT_THAT(PairsOf(high.UpgradesLevel), ElementsAre(Pair(UpgradeType{77}, 3), Pair(UpgradeType::Health, 5),
                                                         Pair(UpgradeType::SpeedUpMachineGun, 1)));
    // The text above spells this table TutrorialStates while a save writes TutorialStates; GoToMap
    // being true shows that the first spelling is read as well.
    EXPECT_TRUE(high.TutrorialStates[TutorialStep::GoToMap] && !high.TutrorialStates[TutorialStep::GoToMission]);
    EXPECT_TRUE(high.Missions.at(0).IsCompleted && !high.Missions.at(1).IsCompleted);
    EXPECT_EQ(high.Tasks.Count(), 100);

    const PlayerData& low = StartFrom(R"({"ZoneIdx":-1,"LevelIdx":-1,"CarIdx":-1,"MissionIdx":-1,"IdleRewardLevel":0,
        "UpgradesLevel":{"keyData":[0],"valueData":[-2]}})");
    EXPECT_THAT((std::array{low.ZoneIdx, low.LevelIdx, low.CarIdx, low.MissionIdx, low.IdleRewardLevel,
                            low.UpgradesLevel[UpgradeType::Health]}),
                ElementsAre(0, 0, 0, 0, 1, 0));
}

TEST_F(SavedGame, EveryDamagedFileIsKeptAndNothingOfItApplied) {
    Run.Log.Expect("is damaged");
    // The first two texts give Currency as 900 before their fault, so finding 50 below shows that
    // nothing is applied until the whole text has been accepted. The others are empty or no JSON
    // at all.
    const std::vector<std::string> damaged{R"({"Currency":900,"Gasol)", R"({"Currency":900,"Missions":7})", "",
                                           "\xFF\xFE"};
    for (const std::string& text : damaged) {
        EXPECT_EQ(StartFrom(text).Currency, 50) << text;
    }
    EXPECT_EQ(Run.Log.Count("is damaged"), 4);
    Shared.SaveData();
    EXPECT_THAT(TextsInTheFolder(), testing::AllOf(testing::IsSupersetOf(damaged), testing::SizeIs(5)));
    EXPECT_TRUE(exists(File.parent_path() / "Data.PlayerData.damaged-4.json"));
}

TEST_F(SavedGame, AFileThatCannotBeReadStaysAndIsNeverSavedOver) {
    Run.Log.Expect("saves nothing over it");
    Run.Log.Expect("is not saved");
    // Returns a function so that the link is made when its case runs, after the place has been
    // cleared. The target is captured by value because the argument is gone by then.
    const auto linkTo = [this](const std::filesystem::path& target) {
        return [this, target] { std::filesystem::create_symlink(target, File); };
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"could not be read", linkTo("/proc/self/mem")},       // Whose first page gives an input/output error.
        {"could not be looked for", linkTo(File)},             // A link to itself.
        {"is a FIFO", [this] { mkfifo(File.c_str(), 0644); }}, // Opening it to read waits for a writer.
        {"is a socket",
         [this] {
             // The copy leaves the last byte of the zeroed array alone, so the path stays
             // terminated. Closing the listener does not remove the socket's entry from the
             // folder, and the case relies on that entry.
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             File.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             close(listener);
         }},
        {"is a device", linkTo("/dev/zero")}, // Whose text never ends.
        {"is a folder", [this] { std::filesystem::create_directory(File); }},
    };
    for (const auto& [problem, place] : cases) {
        SCOPED_TRACE(problem);
        std::filesystem::create_directories(File.parent_path());
        std::filesystem::remove(File);
        place();
        // Looks at the link itself, where status() would follow it. read_symlink() throws for
        // anything but a link, hence the check.
        const std::filesystem::file_status placed = std::filesystem::symlink_status(File);
        const std::string linked = is_symlink(placed) ? read_symlink(File).string() : "";

        SharedData& data = StartData();
        EXPECT_EQ(Run.Log.Count(problem), 1);
        EXPECT_EQ(data.PlayerData->Currency, 50) << "the game starts anew and can be played";

        data.PlayerData->Currency = 900;
        data.SaveData();
        data.SaveSoon(); // As a purchase does.
        // Lets the save asked for by SaveSoon() come due. With the direct save it makes the two
        // messages per case counted below.
        Run.Step(2);
        EXPECT_TRUE(data.IsSaveHeldBack());
        EXPECT_EQ(symlink_status(File).type(), placed.type());
        EXPECT_EQ(is_symlink(placed) ? read_symlink(File).string() : "", linked);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{File.parent_path()}, {}), 1)
            << "nothing was set aside or saved beside it";
    }
    EXPECT_EQ(Run.Log.Count("is not saved"), 2 * std::ssize(cases));

    // Once the file can be read again, its progress is there, and is saved again.
    std::filesystem::remove(File);
    Shared.PlayerData->Currency = 700;
    Shared.SaveData();
    // The hold on saving does not outlast the start that met the unreadable file: this one reads
    // 700 and may write 800.
    SharedData& data = StartData();
    EXPECT_EQ(data.PlayerData->Currency, 700);
    data.PlayerData->Currency = 800;
    data.SaveData();
    EXPECT_EQ(StartData().PlayerData->Currency, 800);
}

TEST_F(SavedGame, AFailedSaveSaysWhyUntilTheNextOneSucceeds) {
    using enum SaveFile::WriteFailure;
    Run.Log.Expect("could not be saved");
    const std::filesystem::path folder = File.parent_path();
    const std::filesystem::path draft = File.string() + ".new"; // Where the text goes before it replaces the file.
    const auto linkDraftTo = [draft](const std::filesystem::path& target) {
        return [draft, target] {
            std::filesystem::create_directories(draft.parent_path());
            std::filesystem::create_symlink(target, draft);
        };
    };
    // Each row provokes another system error. Writing to /dev/full reports a full disk, a plain
    // file in the folder's place keeps the folder from being made, /sys takes no new files, and a
    // link to itself cannot be resolved.
    const std::tuple<const char*, std::function<void()>, SaveFile::WriteFailure> cases[] = {
        {"a full disk", linkDraftTo("/dev/full"), DiskFull},
        {"a file where the folder goes", [folder] { ReplaceFile(folder, "notes"); }, FolderCannotBeMade},
        {"a place that is not the player's to write", linkDraftTo("/sys/ashroad.new"), NotAllowed},
        {"a link that leads nowhere", linkDraftTo(draft), Other},
    };
    int changes = 0;
    Shared.SaveStatusChanged.Add(&Shared, [&changes] { ++changes; });
    for (const auto& [problem, spoil, failure] : cases) {
        SCOPED_TRACE(problem);
        std::filesystem::remove_all(folder);
        spoil();
        Shared.SaveData();
        EXPECT_EQ(Shared.SaveStatus().LastWriteFailure, failure);
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(exists(File));

        std::filesystem::remove_all(folder);
        Shared.SaveData();
        EXPECT_EQ(Shared.SaveStatus().LastWriteFailure, None);
        EXPECT_EQ(changes, 2);
        EXPECT_TRUE(exists(File));
        changes = 0;
    }
}

TEST_F(SavedGame, WhileAScreenIsNotLeftASaveHoldsTheRecordAsLeavingWillMakeIt) {
    struct Case {
        glm::ivec2 Won;  ///< Zone and level.
        glm::ivec2 Next; ///< What the file is to hold.
    };
    const Case cases[] = {{{0, 0}, {0, 1}}, {{0, 2}, {1, 0}}, {{1, 1}, {1, 1}}}; // The last level comes again.
    PlayerData& player = *Shared.PlayerData;
    for (const auto& [won, next] : cases) {
        SCOPED_TRACE(testing::Message() << won.x << ", " << won.y);
        player.ZoneIdx = won.x;
        player.LevelIdx = won.y;
        player.LevelTry = 3;
        player.EventLevelIdx = 7;
        // Stays in force for later saves until it is replaced, as the empty function does below.
        // It changes what is written and not the live record, so player still shows the level won.
        Shared.SaveAsLeftBy([](PlayerData& left) { left.MoveToNextLevel(); });
        Shared.SaveData();
        const PlayerData& saved = *StartData().PlayerData;
        EXPECT_EQ((glm::ivec2{saved.ZoneIdx, saved.LevelIdx}), next);
        EXPECT_EQ(saved.LevelTry, 0);
        EXPECT_EQ(saved.EventLevelIdx, 8);
        EXPECT_EQ((glm::ivec2{player.ZoneIdx, player.LevelIdx}), won) << "the level moves on only when it is left";
        EXPECT_EQ(player.EventLevelIdx, 7);

        Shared.SaveAsLeftBy({});
        Shared.SaveData();
        EXPECT_EQ(StartData().PlayerData->LevelIdx, won.y);
    }
}

TEST_F(SavedGame, ASaveThatFailsLeavesTheOldFileWhole) {
    Run.Log.Expect("could not be saved");
    Shared.SaveData();
    const std::string old = ReadFile(File);

    // A disk that is full after a hundred bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone, since an ordinary process could not raise the hard one again.
    // SIGXFSZ is ignored before the limit applies because its default action ends the process;
    // ignored, it lets the write fail with an error instead.
    const rlimit tiny{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Shared.PlayerData->Currency = 900;
    Shared.SaveData();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(TextsInTheFolder(), ElementsAre(old));

    // JSON has no number for NAN, so this save fails over its content and not the disk, and must
    // spare the old text too.
    Shared.PlayerData->Currency = NAN;
    Shared.SaveData();
    EXPECT_THAT(TextsInTheFolder(), ElementsAre(old));
    EXPECT_EQ(Run.Log.Count("could not be saved"), 2);
}

} // namespace
} // namespace Testing
