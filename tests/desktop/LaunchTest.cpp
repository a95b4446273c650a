// The real executable, with its real module, over real sockets.
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <semaphore>
#include <tuple>

#include <unistd.h>

#include "desktop/ChildProcess.h"
#include "desktop/ForeignWindow.h"
#include "desktop/Trickle.h"
#include "desktop/net/LocalServer.h"
#include "engine/io/Json.h"
#include "framework/PackUtil.h"
#include "framework/Settings.h"
#include "framework/StringEncrypt.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

namespace fs = std::filesystem;

const Path buildFolder = HORDE_BUILD_DIR;
const std::string offScreen = "SDL_VIDEODRIVER=offscreen";
/// Far more than the rest of a pack, and just past a power of two, where a buffer that doubles holds twice as much.
constexpr int64_t fillerBytes = int64_t{64} << 20;

bool Holds(const Path& file, std::string_view text) {
    return ReadTextIfExists(file).value_or("").find(text) != std::string::npos;
}

class Launch : public EngineFixture {
protected:
    Launch() {
        fs::create_directories(data);
        fs::copy(buildFolder / "server", published);
    }

    void TearDown() override {
        if (game) Quit();
        if (HasFailure()) std::cerr << ReadTextIfExists(output).value_or("") << ReadTextIfExists(log).value_or("");
    }

    void Start(const std::string& screen = offScreen) {
        fs::remove(log);
        game.emplace(GameCommand(screen), output);
    }

    std::vector<std::string> GameCommand(const std::string& screen) const {
        return {"env",
                "-u",
                "DISPLAY",
                "-u",
                "WAYLAND_DISPLAY",
                "-u",
                "SDL_VIDEODRIVER",
                screen,
                "SDL_AUDIODRIVER=dummy",
                "XDG_DATA_HOME=" + home.string(),
                SanitizerOptions(),
                buildFolder / "horde",
                "--verbose"};
    }

    /// The test's own, but for memory that the address sanitizer holds back once it is freed, which would count as
    /// held by a game whose memory is measured.
    std::string SanitizerOptions() const {
        const char* inherited = std::getenv("ASAN_OPTIONS");
        std::string options = inherited ? inherited : "";
        if (measuresMemory) options.append(options.empty() ? "" : ":").append("quarantine_size_mb=0");
        return "ASAN_OPTIONS=" + options;
    }

    void Quit() {
        EXPECT_EQ(game->Stop(), 0);
        game.reset();
    }

    /// Starts a server of the test's own, and points the game at it.
    void Serve(int port = LocalServer::anyFreePort) {
        Settings settings;
        server.emplace(published, reports, port).FillIn(settings);
        ReplaceFile(data / "settings.json", ToJson(settings));
    }

    /// Publishes the pack again, with its entries changed by `change` and a digest to match.
    void Republish(const std::function<void(const Path& entries)>& change) {
        PackUtil::unpack(published / "Lua.pack", home / "entries");
        change(home / "entries");
        PackUtil::pack(home / "entries", published / "Lua.pack");
        ReplaceFile(published / "Lua.meta", StringEncrypt::GetFileMd5(published / "Lua.pack"));
    }

    /// With bytes added to one entry.
    void Republish(const Path& entry, std::string_view addition) {
        Republish([&](const Path& entries) {
            ASSERT_TRUE(fs::exists(entries / entry));
            AppendToFile(entries / entry, addition);
        });
    }

    /// Answers the name of a display of the test's own, such as ":3".
    std::string StartDisplay() {
        xvfb.emplace(
            std::vector<std::string>{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 2>/dev/null"},
            home / "xvfb");
        EXPECT_TRUE(Says(home / "xvfb", "\n"));
        return fmt::format(":{}", Trim(xvfb->Output()));
    }

    /// The loading scene, and the one after it.
    bool ReachesAScene() const {
        return Eventually([&] { return Split(game->Output(), "showing the scene").size() > 2; });
    }

    /// The last game time and the leave_game event are what the quit adds.
    void ExpectAQuietQuitThatSaved(int runs) {
        EXPECT_EQ(game->Wait(), 0);
        game.reset();
        const Json save = Json::Parse(ReadText(data / "save.json"));
        const Json* record = save.Find("PlayerData");
        ASSERT_TRUE(record);
        const Json player = Json::Parse(record->AsString());
        ASSERT_TRUE(player.Find("lastGameTime"));
        EXPECT_NE(player.Find("lastGameTime")->AsString(), "0001-01-01T00:00:00");
        EXPECT_EQ(Split(ReadText(data / "analytics.jsonl"), R"("name":"leave_game")").size(), runs + 1u);
        EXPECT_EQ(fs::status(data / "save.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    /// The game's memory that its status gives under `field`, such as its resident peak "VmHWM", in bytes.
    int64_t Memory(std::string_view field) const {
        const std::string status = ReadText(fmt::format("/proc/{}/status", game->Id()));
        const size_t line = status.find(fmt::format("{}:", field));
        EXPECT_NE(line, std::string::npos) << status;
        return line == std::string::npos ? 0 : std::stoll(status.substr(line + field.size() + 1)) << 10;
    }

    /// From here on, the game's resident peak counts from the memory that it holds now.
    void ResetPeak() const {
        std::ofstream clearer(fmt::format("/proc/{}/clear_refs", game->Id()));
        EXPECT_TRUE(clearer << "5" << std::flush);
    }

    /// Starts the game, and answers in bytes the most memory that it has held beyond what it held when the server
    /// first held it, as `HoldWhen` says, by the time that `comes` is true.
    int64_t PeakPastTheFirstHold(const std::function<bool()>& comes) {
        Start();
        EXPECT_TRUE(IsHeld());
        ResetPeak();
        const int64_t before = Memory("VmHWM");
        GoOn();
        EXPECT_TRUE(comes());
        return Memory("VmHWM") - before;
    }

    /// Has the server hold each request for a file of the pack folder for which `holds` is true, given the file's
    /// name and how many times it has been asked for, until the test lets the game go on. Before the game starts.
    void HoldWhen(std::function<bool(const std::string& name, int time)> holds) {
        server->BeforeEachFile([gate = gate, holds = std::move(holds)](const std::string& name) {
            if (!holds(name, ++gate->asked[name])) return;
            gate->reached.release();
            EXPECT_TRUE(gate->answer.try_acquire_for(std::chrono::seconds(90))) << name;
        });
    }
    /// Whether the game comes to a request that the server holds.
    bool IsHeld() const { return gate->reached.try_acquire_for(std::chrono::seconds(90)); }
    void GoOn() const { gate->answer.release(); }

    /// Publishes the pack again with an entry of `bytes`, and with `moduleAddition` added to the module.
    void RepublishWithFiller(std::string_view moduleAddition = "", int64_t bytes = fillerBytes) {
        Republish([&](const Path& entries) {
            ReplaceFile(entries / "Filler.bin", std::string(bytes, '\0'));
            AppendToFile(entries / "HotUpdate.dll.bytes", moduleAddition);
        });
    }

    /// Every file of the data folder, with its size and the time of its last change.
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> FilesOfTheData() const {
        std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
            files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
        }
        return files;
    }

    static bool Says(const Path& file, std::string_view text) {
        return Eventually([&] { return Holds(file, text); });
    }
    bool ManagersStart() const { return Says(log, "Init Context"); }
    bool ModuleIsLoaded() const { return Holds(fmt::format("/proc/{}/maps", game->Id()), "memfd:HotUpdate"); }
    bool PackIsCurrent() const { return ReadBytes(storedPack) == ReadBytes(published / "Lua.pack"); }

    const Path home = dataFolder.path;
    const Path data = home / "horde";
    const Path log = data / "log.txt";
    const Path storedPack = data / PackUtil::StoredPack().lexically_relative(home);
    const Path output = home / "output.txt";
    const Path published = home / "published";
    const Path reports = home / "reports.jsonl";
    std::optional<ChildProcess> xvfb;
    struct Gate {
        std::map<std::string, int> asked;  // the server's thread's alone
        std::binary_semaphore reached{0};
        std::binary_semaphore answer{0};
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();  // shared with the server's thread
    std::optional<LocalServer> server;
    std::optional<ChildProcess> game;
    bool measuresMemory = false;
};

TEST_F(Launch, OnADisplayTheFirstStartDownloadsThePackAndTheSecondNothing) {
    const std::string display = "DISPLAY=" + StartDisplay();
    for (const bool first : {true, false}) {
        Start(display);
        ASSERT_TRUE(ReachesAScene());
        EXPECT_TRUE(ModuleIsLoaded());
        Quit();
        EXPECT_EQ(Holds(log, "Lua.pack"), first);
        EXPECT_TRUE(PackIsCurrent());
        EXPECT_FALSE(Holds(output, "exception: "));
    }
    EXPECT_TRUE(Holds(data / "analytics.jsonl", R"("call":"Track","name":"leave_game")"));
}

TEST_F(Launch, ASecondGameOnTheDataFolderSaysSoWritesNothingAndEnds) {
    const std::string display = StartDisplay();
    Start();
    ASSERT_TRUE(ReachesAScene());
    kill(game->Id(), SIGSTOP);  // so that the first game's own lines stand still while the second one starts
    const auto before = FilesOfTheData();
    const std::string said =
        fmt::format("horde: the game is running already (process {}) on the data folder {}", game->Id(), data.string());
    for (const bool onADisplay : {false, true}) {
        ChildProcess second(GameCommand(onADisplay ? "DISPLAY=" + display : offScreen), home / "second.txt");
        // From the desktop, the player sees the message in a window, which waits for an answer.
        if (onADisplay) ForeignWindow(display, "Horde").Close();
        EXPECT_EQ(second.Wait(), 1) << (onADisplay ? "on a display" : "off screen");
        EXPECT_TRUE(second.Output().starts_with(said)) << second.Output();
    }
    EXPECT_EQ(FilesOfTheData(), before);
    kill(game->Id(), SIGCONT);
    Quit();
    EXPECT_TRUE(Holds(data / "save.json", "lastGameTime"));
}

TEST_F(Launch, AKilledGameHoldsTheDataFolderNoLongerAndWhatItHalfWroteGoes) {
    Start();
    ASSERT_TRUE(ManagersStart());
    // What a game killed as it replaced the save and the pack leaves behind.
    const Path halfWritten[] = {fmt::format("{}.{}.tmp", (data / "save.json").string(), game->Id()),
                                fmt::format("{}.{}.tmp", storedPack.string(), game->Id())};
    for (const Path& file : halfWritten) AppendToFile(file, "half");
    // The player's own, which the game never wrote.
    const Path others[] = {data / "notes.tmp", data / "Metadata/game.dat.old.tmp", data / ".tmp", data / "a.1.tmp.bak"};
    for (const Path& file : others) AppendToFile(file, "kept");
    kill(game->Id(), SIGKILL);
    EXPECT_EQ(game->Wait(), -1);
    game.reset();

    Start();
    EXPECT_TRUE(ManagersStart());
    for (const Path& file : halfWritten) EXPECT_FALSE(fs::exists(file)) << file;
    for (const Path& file : others) EXPECT_EQ(ReadTextIfExists(file), "kept") << file;
}

TEST_F(Launch, ABrokenSettingsFileIsShownInAWindowAndWrittenToTheLog) {
    const std::string display = StartDisplay();
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {R"({"contentAddress": "https://a/game",})", "settings.json: ", true},
        {R"({"contentAdress": "https://a/game"})", "contentAdress: no such setting", false},
    };
    for (const auto& [text, named, onADisplay] : cases) {
        ReplaceFile(data / "settings.json", text);
        Start(onADisplay ? "DISPLAY=" + display : offScreen);
        if (onADisplay) ForeignWindow(display, "Horde").Close();
        EXPECT_EQ(game->Wait(), 1);
        const std::string said = game->Output();
        game.reset();
        constexpr std::string_view prefix = "horde: ";
        ASSERT_TRUE(said.starts_with(prefix)) << said;
        EXPECT_NE(said.find(named), std::string::npos) << said;
        const std::string message = said.substr(prefix.size(), said.find('\n') - prefix.size());
        EXPECT_TRUE(Holds(log, ":Error : " + message)) << message;
    }
}

TEST_F(Launch, MinimisingPausesAndClosingTheWindowOrAnInterruptQuitsWithTheSaveWritten) {
    const std::string display = StartDisplay();
    Start("DISPLAY=" + display);
    ASSERT_TRUE(ReachesAScene());
    {
        ForeignWindow window(display, "Horde");
        window.Minimise();
        EXPECT_TRUE(Says(log, "on pauseTrue"));
        window.Restore();
        EXPECT_TRUE(Says(log, "on pauseFalse"));
        window.Close();
    }
    ExpectAQuietQuitThatSaved(1);

    Start("DISPLAY=" + display);
    ASSERT_TRUE(ReachesAScene());
    kill(game->Id(), SIGINT);
    ExpectAQuietQuitThatSaved(2);
}

TEST_F(Launch, TheStartWaitsForAServerThatIsDown) {
    Serve();
    const int port = server->Port();
    server.reset();
    Start();
    ASSERT_TRUE(Says(output, "Couldn't connect"));
    EXPECT_FALSE(fs::exists(storedPack));
    Serve(port);
    EXPECT_TRUE(ManagersStart());
}

TEST_F(Launch, APackPastTheLimitOfTheSettingsIsRefusedAndAskedForAgain) {
    Settings settings;
    server.emplace(published, reports).FillIn(settings);
    settings.maxPackBytes = static_cast<int64_t>(fs::file_size(published / "Lua.pack")) - 1;
    ReplaceFile(data / "settings.json", ToJson(settings));
    Start();
    const std::string refusal =
        fmt::format("Lua.pack: refused: the body is longer than {} bytes", settings.maxPackBytes);
    ASSERT_TRUE(Eventually([&] { return Split(game->Output(), refusal).size() > 2; }));
    EXPECT_FALSE(fs::exists(storedPack));
    EXPECT_FALSE(Holds(log, "Init Context"));
}

TEST_F(Launch, ATimeAndAPackThatTrickleAreGivenUpAndAskedForAgain) {
    using namespace std::chrono_literals;
    // The first answer to each of the time and the pack comes two bytes at a time, for ever; the next ones at once.
    std::atomic<bool> stopping = false;
    std::atomic<int> timeAsked = 0;
    std::atomic<int> packAsked = 0;
    httplib::Server trickling;
    trickling.Get("/match/common.php", [&](const httplib::Request&, httplib::Response& response) {
        if (timeAsked++ == 0) return Send(response, {"1700000000", 2, 500ms, true}, stopping);
        response.set_content(std::to_string(std::time(nullptr)), "text/plain");
    });
    trickling.Get(R"(/game/[^/]+/[^/]+/[^/]+/(Lua\.pack|Lua\.meta))",
                  [&](const httplib::Request& request, httplib::Response& response) {
                      std::string body = ReadBytes(published / request.matches[1].str());
                      if (request.matches[1] == "Lua.pack" && packAsked++ == 0) {
                          return Send(response, {std::move(body), 2, 100ms, true}, stopping);
                      }
                      response.set_content(body, "application/octet-stream");
                  });
    trickling.Post("/game/report.php", [](const httplib::Request&, httplib::Response&) {});
    trickling.set_keep_alive_max_count(1);
    const int port = trickling.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { trickling.listen_after_bind(); });
    const std::string origin = fmt::format("http://127.0.0.1:{}", port);
    ReplaceFile(data / "settings.json",
                fmt::format(R"({{"contentAddress": "{0}/game", "timeAddress": "{0}/match/common.php",
                               "reportAddress": "{0}/game/report.php", "textSeconds": 2, "packRateSeconds": 2,
                               "minPackBytesPerSecond": 1000}})",
                            origin));

    Start();
    EXPECT_TRUE(ManagersStart());
    stopping = true;
    trickling.stop();
    EXPECT_TRUE(Holds(output, "common.php: timed out: no whole answer within 2 s"));
    EXPECT_TRUE(Holds(output, "Lua.pack: too slow: "));
    EXPECT_EQ(timeAsked, 2);
    EXPECT_EQ(packAsked, 2);
    EXPECT_TRUE(PackIsCurrent());
}

TEST_F(Launch, ARepublishedPackIsPickedUpAtTheNextStart) {
    Serve();
    Start();
    ASSERT_TRUE(ManagersStart());
    Quit();

    Republish("SignConfig.txt", "\r\n999|*|[]");
    ASSERT_FALSE(PackIsCurrent());
    Start();
    ASSERT_TRUE(ManagersStart());
    EXPECT_TRUE(PackIsCurrent());
}

// Counted from what the game holds while the server holds the digest, before it reads a pack, to the start of its
// managers, so that neither its start nor what runs beside it counts.
TEST_F(Launch, APackIsHeldInMemoryOnceWhetherItIsFetchedOrStored) {
    measuresMemory = true;
    // A pack just past a power of two, where a buffer that doubles as it grows would hold twice as much.
    RepublishWithFiller("", fillerBytes + (1 << 20) - static_cast<int64_t>(fs::file_size(published / "Lua.pack")));
    Serve();
    HoldWhen([](const std::string& name, int) { return name == "Lua.meta"; });
    for (const bool fetched : {true, false}) {
        const int64_t held = PeakPastTheFirstHold([&] { return ManagersStart(); });
        Quit();
        EXPECT_EQ(Holds(log, "/Lua.pack"), fetched);
        EXPECT_TRUE(PackIsCurrent());
        // A second copy of the pack, or a copy made as it grows past the power of two, would add as much again.
        EXPECT_LT(held, static_cast<int64_t>(fs::file_size(storedPack)) * 7 / 4) << (fetched ? "fetched" : "stored");
    }
}

// Counted from what the game holds before it reads a pack, so that neither its start nor what runs beside it counts.
TEST_F(Launch, ARefusedPackIsLetGoBeforeTheStoredOneIsCheckedAgain) {
    measuresMemory = true;
    // Stored by an older build, and refused each time that it is read or fetched. Its filler is half as much again as
    // the usual one, within the settings' bound on a pack, so that what the game does beside the checks, which grows
    // as other work slows it, stays small beside the pack.
    RepublishWithFiller("still a shared object that would load", fillerBytes * 3 / 2);
    fs::create_directories(storedPack.parent_path());
    fs::copy_file(published / "Lua.pack", storedPack);
    ReplaceFile(storedPack.parent_path() / "game.meta", "\xEF\xBB\xBF" + ReadText(published / "Lua.meta"));
    // The server holds the first digest, which the game asks for before it reads the stored pack, and the second
    // pack, which it asks for once it has checked that one, fetched one, let it go and checked the stored one again.
    Serve();
    HoldWhen([](const std::string& name, int time) { return name == "Lua.meta" ? time == 1 : time == 2; });
    const int64_t held = PeakPastTheFirstHold([&] { return IsHeld(); });
    GoOn();
    // Both the stored pack and a fetched one were read whole, and refused for their module.
    const std::string refusal = ", which will be fetched again: cannot load the module: its signature is wrong";
    EXPECT_TRUE(Holds(log, "Refused the pack " + storedPack.string() + refusal));
    EXPECT_TRUE(Holds(log, "/Lua.pack" + refusal));
    EXPECT_FALSE(Holds(log, "Init Context"));
    // One copy and what its check reads out of it come to little more than a pack; two copies can never take less than
    // two packs, whatever runs beside the game.
    EXPECT_LT(held, static_cast<int64_t>(fs::file_size(storedPack)) * 7 / 4);
}

TEST_F(Launch, ATamperedModuleIsNeitherStoredNorLoadedButFetchedAgain) {
    Serve();
    Start();
    ASSERT_TRUE(ManagersStart());
    Quit();
    const std::string stored = ReadBytes(storedPack);

    Republish("HotUpdate.dll.bytes", "still a shared object that would load");
    Start();
    ASSERT_TRUE(Says(log, "its signature is wrong"));
    EXPECT_TRUE(Eventually([&] { return Split(ReadText(log), "下载http").size() > 2; }));
    EXPECT_FALSE(ModuleIsLoaded());
    EXPECT_EQ(ReadBytes(storedPack), stored);
    EXPECT_FALSE(Holds(reports, "Exception"));
}

TEST_F(Launch, AWrongCommandOrIdIsRefusedByName) {
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{"curtains"}, "horde: unknown argument \"curtains\""},
        {{"formation", "3"}, "horde: unknown argument \"3\""},
        {{"curtain"}, "horde: curtain needs its ID"},
        {{"curtain", "-7"}, "horde: no bullet curtain \"-7\"; the ids are 1, "},
    };
    for (auto [words, message] : cases) {
        words.insert(words.begin(), {"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                     "XDG_DATA_HOME=" + home.string(), buildFolder / "horde"});
        EXPECT_GT(ChildProcess(words, output).Wait(), 0);
        EXPECT_TRUE(Holds(output, message)) << message;
    }
}

TEST_F(Launch, TheModuleIsNoPartOfTheExecutable) {
    const auto symbols = [&](const Path& file) {
        ChildProcess lister({"nm", "--dynamic", "--defined-only", "--demangle", file}, home / "symbols");
        EXPECT_EQ(lister.Wait(), 0) << lister.Output();
        return lister.Output();
    };
    EXPECT_NE(symbols(buildFolder / "HotUpdate.so").find("typeinfo for horde::UIManager\n"), std::string::npos);
    // The game exports its own classes for the module, the interface among them, but none of the module's.
    const std::string game = symbols(buildFolder / "horde");
    EXPECT_NE(game.find("typeinfo for horde::MainUIManager\n"), std::string::npos);
    EXPECT_EQ(game.find("typeinfo for horde::UIManager\n"), std::string::npos);
    EXPECT_EQ(game.find("HordeRegisterModule"), std::string::npos);
}

TEST_F(Launch, WithoutADisplayItSaysSoInOneLine) {
    Start("DISPLAY=");
    EXPECT_EQ(game->Wait(), 1);
    EXPECT_TRUE(game->Output().starts_with("horde: no display"));
    EXPECT_EQ(std::ranges::count(game->Output(), '\n'), 1);
    game.reset();
}

/// The wave of the battle that the save holds, 0 for none.
int SavedWave(const Path& save) {
    try {
        const Json records = Json::Parse(ReadText(save));
        const Json* record = records.Find("LevelData");
        return record ? Json::Parse(record->AsString()).Find("nowWave")->AsInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

TEST_F(Launch, AClosedTerminalQuitsTheBattleAsAnInterruptDoesAndKeepsItsWave) {
    Start();
    // A new player goes straight into a battle, which is saved as its first wave starts.
    ASSERT_TRUE(Eventually([&] { return SavedWave(data / "save.json") >= 1; }));
    kill(game->Id(), SIGHUP);
    ExpectAQuietQuitThatSaved(1);
    EXPECT_GE(SavedWave(data / "save.json"), 1);
}

/// Makes a folder read-only for the games that `Wrap` runs. Root, whom permissions do not stop, gets a read-only mount
/// of the folder in a mount namespace of the game's own.
class ReadOnly {
public:
    explicit ReadOnly(Path folder) : folder(std::move(folder)) {
        if (!root) fs::permissions(this->folder, writable, fs::perm_options::remove);
    }
    ~ReadOnly() {
        if (!root) fs::permissions(folder, writable, fs::perm_options::add);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    std::vector<std::string> Wrap(std::vector<std::string> command) const {
        if (root) {
            command.insert(command.begin(), {"unshare", "--mount", "sh", "-c",
                                             R"(mount --bind -o ro "$0" "$0" && exec "$@")", folder.string()});
        }
        return command;
    }

private:
    static constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const bool root = geteuid() == 0;
    Path folder;
};

/// The command with more variables for the game, which take the place of the ones given before.
std::vector<std::string> WithVariables(std::vector<std::string> command, const std::vector<std::string>& variables) {
    command.insert(command.end() - 2, variables.begin(), variables.end());
    return command;
}

TEST_F(Launch, EachDataFolderThatCannotBeMadeIsRefusedInAWindowWithWhatIsWrong) {
    const std::string display = StartDisplay();
    fs::create_directories(home / "links");
    fs::create_symlink(home / "gone", home / "links/horde");
    fs::create_directories(home / "readonly");
    const ReadOnly readOnlyHome(home / "readonly");
    const std::tuple<std::vector<std::string>, std::string> cases[] = {
        {{"XDG_DATA_HOME=", "HOME="}, "no data folder: neither XDG_DATA_HOME nor HOME is set to a folder"},
        {{"XDG_DATA_HOME=" + (home / "links").string()},
         fmt::format("cannot make the data folder {0}/links/horde: {0}/links/horde is a link to {0}/gone, which does "
                     "not exist",
                     home.string())},
        {{"XDG_DATA_HOME=", "HOME=" + (home / "readonly").string()},
         fmt::format("cannot make the data folder {}/readonly/.local/share/horde: ", home.string())},
    };
    for (const auto& [variables, message] : cases) {
        game.emplace(readOnlyHome.Wrap(WithVariables(GameCommand("DISPLAY=" + display), variables)), output);
        ForeignWindow(display, "Horde").Close();
        EXPECT_EQ(game->Wait(), 1) << message;
        EXPECT_TRUE(game->Output().starts_with("horde: " + message)) << game->Output();
        game.reset();
    }
}

// The game plays from the pack that it stores, and cannot store one there.
TEST_F(Launch, ANeverUsedDataFolderThatCannotBeWrittenIsRefusedInAWindowAndAUsedOnePlays) {
    const std::string display = StartDisplay();
    {
        const ReadOnly readOnly(data);
        game.emplace(readOnly.Wrap(GameCommand("DISPLAY=" + display)), output);
        ForeignWindow(display, "Horde").Close();
        EXPECT_EQ(game->Wait(), 1);
        const std::string said = fmt::format("horde: the data folder {} cannot be written (", data.string());
        EXPECT_NE(game->Output().find(said), std::string::npos) << game->Output();
        game.reset();
    }
    EXPECT_TRUE(fs::is_empty(data));

    Start();
    ASSERT_TRUE(ManagersStart());
    Quit();
    const ReadOnly readOnly(data);
    game.emplace(readOnly.Wrap(GameCommand(offScreen)), output);
    EXPECT_TRUE(ReachesAScene());
    EXPECT_TRUE(Holds(output, "The log is lost until it can be written again"));
    Quit();
}

/// A game under strace, with the faults of system calls that `injections` name. strace, stopped, would leave its
/// game running, so the game is quit by its own number.
class TracedGame {
public:
    TracedGame(const std::vector<std::string>& injections, std::vector<std::string> command, const Path& output)
        : tracer(Traced(injections, std::move(command)), output) {
        // strace starts other children of its own as it begins, to see what the system offers.
        const Path children = fmt::format("/proc/{0}/task/{0}/children", tracer.Id());
        EXPECT_TRUE(Eventually([&] {
            const std::string numbers = ReadTextIfExists(children).value_or("");
            for (const std::string_view child : Split(numbers, " ")) {
                if (Holds(fmt::format("/proc/{}/comm", child), "horde\n")) game = std::atoi(std::string(child).c_str());
            }
            return game > 0;
        }));
    }
    ~TracedGame() {
        if (!ended && game > 0) kill(game, SIGKILL);
    }
    TracedGame(const TracedGame&) = delete;
    TracedGame& operator=(const TracedGame&) = delete;

    std::string Output() const { return tracer.Output(); }
    int Wait() {
        ended = true;
        return tracer.Wait();
    }
    int Quit() {
        if (!ended && game > 0) kill(game, SIGTERM);
        return Wait();
    }

private:
    static std::vector<std::string> Traced(const std::vector<std::string>& injections,
                                           std::vector<std::string> command) {
        std::vector<std::string> words = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=flock"};
        for (const std::string& injection : injections) words.insert(words.end(), {"-e", "inject=" + injection});
        words.insert(words.end(), command.begin(), command.end());
        return words;
    }

    ChildProcess tracer;
    pid_t game = 0;
    bool ended = false;
};

TEST_F(Launch, ALockAskedForAsASignalComesIsAskedForAgainAndOneThatTheDiskRefusesIsLogged) {
    Start();
    ASSERT_TRUE(ManagersStart());
    TracedGame second({"flock:error=EINTR:when=1"}, GameCommand(offScreen), home / "second.txt");
    const bool refused = Eventually([&] { return second.Output().find("horde: ") != std::string::npos; });
    EXPECT_EQ(refused ? second.Wait() : second.Quit(), 1);
    EXPECT_TRUE(second.Output().starts_with("horde: the game is running already")) << second.Output();
    Quit();

    fs::remove(log);
    TracedGame unlocked({"flock:error=ENOLCK:when=1"}, GameCommand(offScreen), output);
    EXPECT_TRUE(ManagersStart());
    EXPECT_EQ(unlocked.Quit(), 0);
    EXPECT_TRUE(Holds(log, fmt::format(":Warning : Cannot lock {}, so another game could use the data folder too: {}",
                                       (data / "game.lock").string(), std::strerror(ENOLCK))));
}

}  // namespace
}  // namespace horde
