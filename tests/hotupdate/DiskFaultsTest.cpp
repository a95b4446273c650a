// The game is killed while it writes, or its disk takes no more. HORDE_KILLS=200 makes the long run.
#include <array>
#include <csignal>
#include <random>
#include <vector>

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "data/records/LevelData.h"
#include "data/records/PlayerData.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/Localization.h"
#include "framework/PackUtil.h"
#include "framework/app/GameApp.h"
#include "framework/app/UISplash.h"
#include "hotupdate/managers/DataManager.h"
#include "support/BattleFixture.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

namespace fs = std::filesystem;

constexpr int usualKills = 16;
constexpr size_t dateLength = std::string_view("2023-11-15 06:13:20").size();

/// Writes the number into the first and the last record of the file, so that a mixture of two saves would show.
void SaveNumber(int number) {
    Saved<PlayerData>().SetPlayerName(std::to_string(number));
    Saved<LevelData>().Data().exp = number;
    Saved<LevelData>().Save(true);
}

/// What the starts that were killed as they replaced `file` left of it: a temporary file each.
std::vector<Path> TemporaryFilesOf(const Path& file) {
    std::vector<Path> left;
    const std::string start = file.filename().string() + ".";
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(start) && name.ends_with(".tmp")) left.push_back(entry.path());
    }
    return left;
}

/// Answers whether a start was killed in the midst of replacing `file`, and removes what it left, as the launcher does
/// at the next start.
bool TakeTemporaryFilesOf(const Path& file) {
    const std::vector<Path> left = TemporaryFilesOf(file);
    for (const Path& temporary : left) fs::remove(temporary);
    return !left.empty();
}

/// The kernel's own timer, since another process would wake up far too late on a busy machine.
void BeKilledIn(double seconds) {
    const auto nanoseconds = std::max<int64_t>(1, static_cast<int64_t>(seconds * 1e9));
    const itimerspec delay{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &delay, nullptr)) Fail("no timer");
}

/// This process never boots. Each start is a fork of it, on the one data folder.
class KilledGame : public GameFixture {
protected:
    /// What the starts tell each other and the test.
    struct Saves {
        int finished;
        int begun;
    };

    KilledGame() {
        SetSavedRecord("PlayerData", R"({"playerName":"0","playGameCnt":1})");
        Publish(0);
    }
    ~KilledGame() override { munmap(&saves, sizeof saves); }

    /// About as large as with a real module, which is what makes storing it take time.
    void Publish(int version) { pack = MakePack(tables, std::string(200'000 + version, 'm'), privateKey); }

    [[noreturn]] void SaveUntilKilled(double delay) {
        Boot();
        BeKilledIn(delay);
        while (true) {
            SaveNumber(++saves.begun);
            Step();
            saves.finished = saves.begun;
        }
    }

    [[noreturn]] void StorePackUntilKilled(double delay) {
        ports.http.server = [&](WebRequest& request) {
            Serve(request);
            if (request.url.ends_with(GameApp::remotePack)) BeKilledIn(delay);
        };
        Boot();
        while (true) pause();
    }

    /// Exits with 0 when the game comes up with the published pack, and with the last save or the one after it.
    [[noreturn]] void StartAgain() {
        Boot();
        const int number = Saved<LevelData>().Data().exp;
        const std::string& name = Saved<PlayerData>().Data().playerName;
        if (name != std::to_string(number) || number < saves.finished || number > saves.begun) {
            Fail("loaded {} and {} after saving {} and beginning {}", name, number, saves.finished, saves.begun);
        }
        if (fs::exists(dataFolder.path / "save.json.unreadable-1")) Fail("the save was set aside");
        if (ReadBytes(PackUtil::StoredPack()) != pack) Fail("the stored pack is not the published one");
        for (const std::string& problem : TakeProblems()) Fail("{}", problem);
        saves = {number, number};
        _exit(0);
    }

    void ExpectSoundStart() { ASSERT_EXIT(StartAgain(), testing::ExitedWithCode(0), ""); }

    /// Half of all, as there are two tests.
    static int KillCount() {
        const char* wanted = std::getenv("HORDE_KILLS");
        return ParseInt(wanted ? wanted : "").value_or(usualKills) / 2;
    }

    double MomentWithin(double seconds) { return std::uniform_real_distribution(0.0, seconds)(random); }

    Saves& saves =
        *static_cast<Saves*>(mmap(nullptr, sizeof(Saves), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::mt19937 random{std::random_device()()};
    const testing::KilledBySignal killed{SIGKILL};
};

TEST_F(KilledGame, WhileSavingComesUpWithTheOldSaveOrTheNew) {
    constexpr double severalSaves = 0.03;
    int inMidWrite = 0;
    for (int kill = 0; kill < KillCount() && !HasFailure(); ++kill) {
        const double delay = MomentWithin(severalSaves);
        ASSERT_EXIT(SaveUntilKilled(delay), killed, "");
        inMidWrite += TakeTemporaryFilesOf(dataFolder.path / "save.json");
        ExpectSoundStart();
    }
    fmt::print("{} kills, {} of them in mid-write, over {} saves\n", KillCount(), inMidWrite, saves.finished);
}

TEST_F(KilledGame, WhileStoringThePackLeavesTheOldOneOrTheNewAndComesUpWithTheNew) {
    const Path digestFile = PackUtil::Root() / "game.meta";
    double window = 0.004;
    int inMidWrite = 0;
    ExpectSoundStart();
    for (int kill = 0; kill < KillCount() && !HasFailure(); ++kill) {
        const std::string oldPack = pack;
        const std::string oldDigest = ReadBytes(digestFile);
        Publish(kill + 1);
        const double delay = MomentWithin(window);
        ASSERT_EXIT(StorePackUntilKilled(delay), killed, "");

        const std::string stored = ReadBytes(PackUtil::StoredPack());
        ASSERT_TRUE(stored == oldPack || stored == pack);
        const bool finished = ReadBytes(digestFile) != oldDigest;
        const bool left = TakeTemporaryFilesOf(PackUtil::StoredPack());
        inMidWrite += !finished && (stored == pack || left);
        window *= finished ? 0.7 : 1.15;  // settles a little above what storing takes on this disk
        ExpectSoundStart();
    }
    fmt::print("{} kills, {} of them in mid-write\n", KillCount(), inMidWrite);
}

/// Each of these lasts for its scope, and strikes the log as well as the save.
struct FullDisk {
    static constexpr std::string_view complaint = "File too large";

    static constexpr rlim_t partOfASave = 100;

    explicit FullDisk(const Path& /*folder*/, rlim_t room = partOfASave) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before;
};

/// Root may write anywhere. It gives that up for a while, but stays itself, so that it can still read the checkout.
void OverridePermissions(bool override) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    ASSERT_EQ(syscall(SYS_capget, &header, data.data()), 0);
    constexpr uint32_t overrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    data[0].effective = override ? data[0].effective | (data[0].permitted & overrides) : data[0].effective & ~overrides;
    ASSERT_EQ(syscall(SYS_capset, &header, data.data()), 0);
}

/// The folder and all in it.
struct ReadOnlyDisk {
    static constexpr std::string_view complaint = "Permission denied";

    explicit ReadOnlyDisk(const Path& folder) {
        before.emplace_back(folder, fs::status(folder).permissions());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            before.emplace_back(entry.path(), entry.status().permissions());
        }
        for (const auto& [path, permissions] : before) {
            fs::permissions(path, permissions, fs::perm_options::remove);
            fs::permissions(path, fs::is_directory(path) ? fs::perms(0555) : fs::perms(0444), fs::perm_options::add);
        }
        OverridePermissions(false);
    }
    ~ReadOnlyDisk() {
        OverridePermissions(true);
        for (const auto& [path, permissions] : before) fs::permissions(path, permissions);
    }

    std::vector<std::pair<Path, fs::perms>> before;
};

/// A folder where the log file should be. The file is put aside meanwhile, and back afterwards.
struct LogInItsPlace {
    static constexpr std::string_view complaint = "Is a directory";

    explicit LogInItsPlace(const Path& folder) : log(folder / "log.txt"), aside(folder / "log.aside") {
        if (fs::exists(log)) fs::rename(log, aside);
        fs::create_directory(log);
    }
    ~LogInItsPlace() {
        fs::remove(log);
        if (fs::exists(aside)) fs::rename(aside, log);
    }

    const Path log;
    const Path aside;
};

using Faults = testing::Types<FullDisk, ReadOnlyDisk>;

template <class Fault>
class FaultyDisk : public GameFixture {};
TYPED_TEST_SUITE(FaultyDisk, Faults);

/// The messages of one kind that the console is given while it lives.
class Said {
public:
    explicit Said(LogKind kind) {
        LogStream().Add(
            [this, kind](const LogMessage& message) {
                if (message.kind == kind) said.push_back(message.condition);
            },
            listening.Token());
    }

    /// Expects one message, which begins with `beginning` and ends with the fault's own words.
    template <class Fault>
    void ExpectOne(std::string_view beginning) const {
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
        EXPECT_TRUE(said[0].starts_with(beginning) && said[0].ends_with(Fault::complaint)) << said[0];
    }

    const std::vector<std::string>& All() const { return said; }

private:
    std::vector<std::string> said;
    const Lifetime listening;
};

TYPED_TEST(FaultyDisk, IsSaidOnceAndLeavesTheLastSaveWholeUntilItIsMended) {
    this->Boot();
    SaveNumber(1);
    this->Step();
    const std::string lastSave = ReadBytes(DataManager::SaveFile());
    const Said errors(LogKind::Error);
    {
        const TypeParam fault(this->dataFolder.path);
        SaveNumber(2);
        this->RunFor(3 * DataManager::saveInterval);
    }
    EXPECT_EQ(ReadBytes(DataManager::SaveFile()), lastSave);
    EXPECT_TRUE(TemporaryFilesOf(DataManager::SaveFile()).empty());
    errors.template ExpectOne<TypeParam>("Cannot save");

    this->RunFor(2 * DataManager::saveInterval);
    const auto records = FromJson<OrderedMap<std::string, std::string>>(ReadText(DataManager::SaveFile()));
    EXPECT_EQ(FromJson<PlayerInfo>(records.Get("PlayerData")).playerName, "2");
}

/// A new pack arrives, and the disk refuses it: over an old one, or on the first start.
class PackOnFaultyDisk : public GameFixture {
protected:
    PackOnFaultyDisk() {
        ReplaceFile(PackUtil::StoredPack(), oldPack);
        Preferences::SetInt("Language", EnumValue(Language::English));  // as the first start that stored the pack did
        pack = MakePack(tables, newModule, privateKey);
    }

    /// The fault strikes as the new pack arrives, and lasts until `Mend`.
    template <class Fault, class... Arguments>
    void LaunchAndStrike(const Arguments&... arguments) {
        ports.http.server = [&](WebRequest& request) {
            Serve(request);
            if (request.url.ends_with(GameApp::remotePack) && !fault)
                fault = std::make_shared<Fault>(dataFolder.path, arguments...);
        };
        Launch();
        RunWatching([] { return false; }, 10 * GameConfig::networkWait);
        EXPECT_TRUE(fault);
    }

    /// Steps until `done`, and meanwhile notes each new line that the splash shows beside its progress.
    bool RunWatching(const std::function<bool()>& done, float seconds = 10) {
        return RunUntil(
            [&] {
                const Handle<UISplash>& splash = GameApp::Instance().splash;
                if (splash) {
                    const std::string& line = splash->txtTipsText().text;
                    if (notices.empty() || notices.back() != line) notices.push_back(line);
                }
                return done();
            },
            seconds);
    }

    void Mend() {
        fault.reset();
        ports.http.server = [this](WebRequest& request) { Serve(request); };
    }

    int PacksFetched() const {
        return std::ranges::count_if(ports.http.answered,
                                     [](const WebRequest& r) { return r.url.ends_with(GameApp::remotePack); });
    }
    /// The lines of the log's errors that begin so.
    int SaidErrors(std::string_view beginning) const {
        return std::ranges::count_if(errors.All(),
                                     [&](const std::string& line) { return line.starts_with(beginning); });
    }

    /// A folder that played before plays on while the fault lasts, with the new pack, which is checked and the one
    /// served, from memory; the old one stays stored, and the next start fetches the new one again.
    template <class Fault>
    void ExpectToPlayTheNewPackUnstored() {
        ASSERT_TRUE(AppContext::IsReady());
        EXPECT_EQ(PackUtil::Get(GameApp::moduleEntry), newModule);
        EXPECT_EQ(SaidErrors("Cannot store the new pack, so this run plays it from memory, and the next start "
                             "fetches it again: "),
                  1);
        EXPECT_EQ(SaidErrors("Cannot store"), 1);
        ASSERT_EQ(notices.size(), 2u) << testing::PrintToString(notices);
        EXPECT_EQ(notices[0], tagline);
        EXPECT_TRUE(notices[1].starts_with("The new game data cannot be stored, so it is played without being kept: "))
            << notices[1];
        EXPECT_TRUE(notices[1].ends_with(Fault::complaint)) << notices[1];
        // The splash may go before the notice can be read, so it stays on a while.
        ASSERT_TRUE(RunUntil([] { return !GameApp::Instance().splash; }));
        Node& line = *GameApp::Instance().diskNoticeLine;
        EXPECT_TRUE(line.ActiveSelf());
        EXPECT_EQ(line.Get("text").GetComponent<Text>().text, notices[1]);
        RunFor(10);
        EXPECT_FALSE(line.ActiveSelf());
        Mend();
        EXPECT_TRUE(ReadBytes(PackUtil::StoredPack()) == oldPack);
        EXPECT_TRUE(TemporaryFilesOf(PackUtil::StoredPack()).empty());
        EXPECT_EQ(PacksFetched(), 1);
    }

    const std::string oldPack = MakePack(tables, "old module", privateKey);
    const std::string newModule = std::string(200'000, 'm');
    static constexpr std::string_view tagline = "Keep moving. Your weapons do the rest.";
    const Said errors{LogKind::Error};
    std::shared_ptr<void> fault;
    std::vector<std::string> notices;
};

constexpr rlim_t roomForTheLogButNotThePack = 100'000;

TEST_F(PackOnFaultyDisk, ThatIsNearlyFullOverAnOldPackLetsTheNewOneBePlayedWithoutStoringIt) {
    LaunchAndStrike<FullDisk>(roomForTheLogButNotThePack);
    ExpectToPlayTheNewPackUnstored<FullDisk>();
}

/// The log is refused too, which costs its lines and nothing else.
TEST_F(PackOnFaultyDisk, ThatIsReadOnlyOverAnOldPackLetsTheNewOneBePlayedWithoutStoringIt) {
    LaunchAndStrike<ReadOnlyDisk>();
    ExpectToPlayTheNewPackUnstored<ReadOnlyDisk>();
}

/// With no pack to play, the start waits for the disk, and the splash says why; once there is room, it goes on with
/// the pack that it kept in hand.
TEST_F(PackOnFaultyDisk, ThatIsNearlyFullAtTheFirstStartIsWaitedForWithTheReasonOnTheSplash) {
    std::filesystem::remove(PackUtil::StoredPack());
    LaunchAndStrike<FullDisk>(roomForTheLogButNotThePack);
    EXPECT_FALSE(AppContext::IsReady());
    ASSERT_EQ(notices.size(), 2u) << testing::PrintToString(notices);
    EXPECT_TRUE(notices[1].starts_with("Waiting for the disk to take the game data, which it refuses: cannot "))
        << notices[1];
    EXPECT_TRUE(notices[1].ends_with(FullDisk::complaint)) << notices[1];
    EXPECT_FALSE(GameApp::Instance().network->ActiveSelf()) << "the network is not what is wrong";
    EXPECT_EQ(SaidErrors("Cannot store the pack, and will try again: "), 1);
    EXPECT_EQ(SaidErrors("Cannot store"), 1);

    Mend();
    ASSERT_TRUE(RunWatching([] { return AppContext::IsReady(); }));
    EXPECT_TRUE(ReadBytes(PackUtil::StoredPack()) == pack);
    EXPECT_EQ(PackUtil::Get(GameApp::moduleEntry), newModule);
    EXPECT_EQ(PacksFetched(), 1);
    EXPECT_EQ(notices.back(), tagline) << testing::PrintToString(notices);
    ASSERT_TRUE(RunUntil([] { return !GameApp::Instance().splash; }));
    EXPECT_FALSE(GameApp::Instance().diskNoticeLine->ActiveSelf()) << "the disk took the pack in the end";
}

constexpr int levelUpLevel = 990001;

/// A battle whose log is refused for a while.
template <class Fault>
class BattleOnFaultyDisk : public BattleFixture {
protected:
    BattleOnFaultyDisk() { AddLevel(levelUpLevel, {10, 20, 30}); }

    Path LogPath() const { return dataFolder.path / "log.txt"; }

    /// The battle's clock goes on, and a level-up opens its offer, all of which logs.
    void ExpectTheBattleToGoOn() {
        const float clock = Level().Time();
        RunFor(1);
        EXPECT_GT(Level().Time(), clock + 0.9f);
        const int offers = TimesOpened(UIConfig::UISelectSkill);
        Level().CollectExp(Level().ExpNeed);
        RunFor(1);
        EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), offers + 1);
    }

    /// Once the fault is gone, taking the offer is logged.
    void ExpectLinesAgain() {
        AnswerWindows();
        EXPECT_NE(ReadText(LogPath()).find(":Log : 选择了技能\n"), std::string::npos);
    }

    const Said notices{LogKind::Warning};
};

using LogFaults = testing::Types<LogInItsPlace, FullDisk, ReadOnlyDisk>;
TYPED_TEST_SUITE(BattleOnFaultyDisk, LogFaults);

TYPED_TEST(BattleOnFaultyDisk, GoesOnWithoutItsLogAndLogsAgainOnceItIsMended) {
    this->EnterLevel(levelUpLevel);
    this->PlayFor(1);
    const std::string before = ReadBytes(this->LogPath());
    {
        const TypeParam fault(this->dataFolder.path);
        this->ExpectTheBattleToGoOn();
        this->notices.template ExpectOne<TypeParam>("The log is lost until it can be written again: ");
    }
    const std::string mended = ReadBytes(this->LogPath());
    EXPECT_EQ(mended.substr(0, before.size()), before);
    EXPECT_EQ(mended.find("弹出选技能", before.size()), std::string::npos) << "a line of the fault was kept";
    this->ExpectLinesAgain();
}

using LogFolderAtTheStart = BattleOnFaultyDisk<LogInItsPlace>;

TEST_F(LogFolderAtTheStart, LeavesTheStartAndTheFirstBattleRunning) {
    std::optional<LogInItsPlace> fault(std::in_place, dataFolder.path);
    Boot(Visitor::New);
    ASSERT_TRUE(Entities().player);
    PlayFor(1);
    ExpectTheBattleToGoOn();
    notices.ExpectOne<LogInItsPlace>("The log is lost until it can be written again: ");
    fault.reset();
    ExpectLinesAgain();
    EXPECT_TRUE(ReadBytes(LogPath()).starts_with(byteOrderMark));
}

using NearlyFullDisk = GameFixture;

/// A line that the disk takes only a part of is taken back, so that the next line does not begin in its middle.
TEST_F(NearlyFullDisk, TakesWholeLinesOfTheLogOrNone) {
    Boot();
    const Path log = dataFolder.path / "log.txt";
    const std::string before = ReadBytes(log);
    {
        const FullDisk fault(dataFolder.path, before.size() + 10);
        Debug::Log("a line that is longer than the room left");
    }
    Debug::Log("a line for the room made");
    const std::string after = ReadBytes(log);
    ASSERT_EQ(after.substr(0, before.size()), before);
    const std::string added = after.substr(before.size());
    constexpr std::string_view line = ":Log : a line for the room made\n";
    EXPECT_TRUE(added.ends_with(line) && added.size() == dateLength + line.size()) << added;
}

using UnmovableSave = GameFixture;

TEST_F(UnmovableSave, ThatCannotBeReadIsNotOverwrittenOnceTheDiskIsMended) {
    Boot();
    ReplaceFile(DataManager::SaveFile(), "{ damaged");
    DataManager data;
    {
        const ReadOnlyDisk fault(dataFolder.path);
        data.Init();
    }
    data.datas.Get("PlayerData")->Save(false);
    data.Tick();
    EXPECT_EQ(ReadBytes(DataManager::SaveFile()), "{ damaged");
}

}  // namespace
}  // namespace horde
