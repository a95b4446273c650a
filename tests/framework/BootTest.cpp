// The start, from the first frame to the first scene, and what reaches the boot component afterwards.
#include "data/ConfigManager.h"
#include "data/records/PlayerData.h"
#include "desktop/ChildProcess.h"
#include "engine/io/Crypto.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "framework/Bridge.h"
#include "framework/IDManager.h"
#include "framework/PackUtil.h"
#include "framework/Settings.h"
#include "framework/StringEncrypt.h"
#include "framework/Util.h"
#include "framework/app/GameApp.h"
#include "framework/app/UISplash.h"
#include "framework/managers/MainAdManager.h"
#include "framework/managers/MainAnalyticsManager.h"
#include "framework/managers/MainDialogManager.h"
#include "framework/managers/MainEvolutionManager.h"
#include "framework/managers/MainFlyEffectManager.h"
#include "framework/managers/MainPayManager.h"
#include "framework/managers/MainRedPointManager.h"
#include "hotupdate/managers/Passive.h"
#include "support/FailureOf.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

using Texts = std::vector<std::string>;

// Each test shapes a scripted world, meaning the served pack, the files on disk, the server's
// answers and the host's methods, and then launches the game and steps frames until a condition
// holds. It judges the start by its traces: requests answered, files stored, modules loaded, the
// splash line, the log and analytics events. The scripted server is a function that tests wrap in
// further functions, so faults are laid over good answers and wear off by count. Later tests put
// their own manager classes into the loaded module, and these write to one shared list, `heard`.
// The managers are process-wide, so a process can run one game test, which the last test proves on
// a child process.
class BootTest : public GameFixture {
protected:
    static GameApp& App() { return GameApp::Instance(); }
    static Path DigestFile() { return GameApp::root() / "game.meta"; }

    std::string MakeGoodPack(std::string_view module = "code") { return MakePack(tables, module, privateKey); }

    // Matching the end of the address lets a caller name just a file, or add a folder such as
    // "/Debug/Lua.pack" to tell two catalogs apart.
    int Requests(std::string_view ending) const {
        return std::ranges::count_if(ports.http.answered, [&](const WebRequest& r) { return r.url.ends_with(ending); });
    }

    /// Lets `spoil` change the server's first `count` answers for that address.
    void SpoilAnswers(std::string ending, int count, std::function<void(WebRequest&)> spoil) {
        // `inner` holds a copy of the server as it was, so calls for different addresses stack up;
        // capturing the port by reference would make the function call itself for ever.
        ports.http.server = [=, this, inner = ports.http.server](WebRequest& request) {
            inner(request);
            // The request being answered is not yet in `answered`. With a count of 3 the condition
            // sees 0, 1 and 2 and spoils those answers, then sees 3 and lets the fourth through.
            if (request.url.ends_with(ending) && Requests(ending) < count) spoil(request);
        };
    }

    std::string SplashLine() { return App().splash->loadingTextText().text; }
    std::string StoppedLine() const {
        return fmt::format("启动已停止，见日志 {}", (dataFolder.path / "log.txt").string());
    }

    /// Launches a start that must stop with one reported exception, and gives that exception's text.
    std::string FailedStart() {
        Launch();
        RunFor(1);
        EXPECT_TRUE(App().splash);
        // The splash must stay up with this line, since a start that stops has no scene to show in
        // its place.
        EXPECT_EQ(SplashLine(), StoppedLine());
        EXPECT_EQ(Requests("/game/report.php"), 1);
        const Texts problems = TakeProblems();
        // Gives an empty text unless there is exactly one problem, so a caller that searches it
        // for a name fails as well.
        return problems.size() == 1 ? problems[0] : "";
    }

    bool RunUntilManagers() { return RunUntil(AppContext::IsReady); }

    /// Steps until `done` holds, and counts the times that the network tip came up meanwhile.
    int TipsUntil(const std::function<bool()>& done) {
        int tips = 0;
        bool wasShown = false;
        EXPECT_TRUE(RunUntil([&] {
            const bool shown = App().network->ActiveSelf();
            // Counts the change from hidden to shown, not the frames: a tip that stays up for
            // thirty frames adds one, and a tip that hides and returns adds two. It runs before
            // `done()`, so a tip that comes up in the last frame still counts.
            tips += shown && !wasShown;
            wasShown = shown;
            return done();
        }));
        return tips;
    }

    // Leaves the two files just as a finished download does, with a byte-order mark ahead of the
    // digest. The digest always fits the given bytes, even when those bytes are no valid pack.
    void Store(const std::string& stored) {
        ReplaceFile(PackUtil::StoredPack(), stored);
        ReplaceFile(DigestFile(), "\xEF\xBB\xBF" + StringEncrypt::PackDigest(stored));
    }

    // A log that does not exist yet reads as empty, so counts of its lines come out as zero
    // instead of failing the read.
    std::string LogText() const { return ReadTextIfExists(dataFolder.path / "log.txt").value_or(""); }
};

TEST_F(BootTest, AReturningPlayerDownloadsThePackAndArrivesHomeToMusic) {
    Boot();
    EXPECT_EQ(engine.GetScene().Name(), "Home");
    EXPECT_EQ(ports.sound.playCounts["music_home"], 1);
    EXPECT_EQ(ports.loader.supplements, 6);
    EXPECT_EQ(ports.loader.loads, 1);
    EXPECT_EQ(Requests("https://content.test/game/Test/1.0.1/Release/Lua.pack"), 1);
    EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
    EXPECT_EQ(ReadBytes(DigestFile()), "\xEF\xBB\xBF" + StringEncrypt::PackDigest(pack));
    EXPECT_FALSE(engine.GetScene().FindNamed("UISplash"));
    // The splash is already gone from the scene here, so hiding it once more must do no harm.
    App().HideSplash();
}

TEST_F(BootTest, ANewPlayerGoesStraightIntoBattle) {
    SetRow("LevelConfig", {{"id", "201001"}, {"soundId", "0"}});
    Boot(Visitor::New);
    EXPECT_EQ(engine.GetScene().Name(), "Game");
    EXPECT_EQ(ports.sound.playCounts["music_home"], 0);
    const AnalyticsProperties expected{{"first_begin", true}, {"log_type", 1}, {"push_id", 1}, {"is_new", true}};
    EXPECT_EQ(ports.analytics.events.at(0), std::pair(std::string("start_login"), expected));
}

TEST_F(BootTest, NothingIsFetchedBeforeAuthorisationAndASecondOneStartsNothingAgain) {
    // Without this method the start cannot log in by itself and waits for the host to call
    // `OnUserAuth`.
    ports.host.methods.erase("Login");
    Launch();
    Step();
    // Leaving the application and coming back must not be taken for an authorisation.
    engine.Suspend(true);  // the host's login screen
    engine.Suspend(false);
    RunFor(1);
    EXPECT_TRUE(ports.http.answered.empty());

    for (int i = 0; i < 2; ++i) {
        ports.host.callbacks.push_back({"OnUserAuth"});
        Step(6);
    }
    // Two authorisations end in two requests for the time but a single one for the digest, so the
    // download is not begun twice.
    EXPECT_EQ(Requests("common.php"), 2);
    EXPECT_EQ(Requests("Lua.meta"), 1);
}

// The pair is the name of the chooser's button and the end of the pack address that it must lead
// to. The name also becomes the test's name.
class ChooserTest : public BootTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ChooserTest, WaitsForAButtonWhichPicksTheCatalog) {
    // With this file in the data folder the start halts at the chooser: a whole second passes
    // without a request, until a button is clicked.
    ReplaceFile(dataFolder.path / "cert.txt", "");
    Launch();
    RunFor(1);
    EXPECT_TRUE(ports.http.answered.empty());
    Click(App().UICatalog->Get(GetParam().first));
    ASSERT_TRUE(RunUntilManagers());
    EXPECT_FALSE(App().UICatalog->ActiveSelf());
    EXPECT_EQ(Requests(GetParam().second), 1);
}

INSTANTIATE_TEST_SUITE_P(Boot, ChooserTest,
                         testing::Values(std::pair("Run", "/Release/Lua.pack"),
                                         std::pair("SwitchDebug", "/Debug/Lua.pack")),
                         [](const auto& info) { return info.param.first; });

// Intact means that pack, digest and server agree. Damaged lacks the pack's first byte, and
// Deleted has a digest without a pack. CutBetweenWrites has the new pack beside the old digest.
// Outdated has a pack and digest that fit each other but not the server.
enum class Stored { Intact, Damaged, Deleted, CutBetweenWrites, Outdated };
HORDE_ENUM_NAMES(Stored, Intact, Damaged, Deleted, CutBetweenWrites, Outdated)

class StoredPackTest : public BootTest, public testing::WithParamInterface<Stored> {};

TEST_P(StoredPackTest, IsFetchedAgainUnlessIntact) {
    using enum Stored;
    const Stored stored = GetParam();
    pack = MakeGoodPack();
    // Also properly signed, so nothing but its digest tells it from the served pack.
    const std::string old = MakeGoodPack("old code");
    if (stored != Deleted) {
        ReplaceFile(PackUtil::StoredPack(), stored == Damaged ? pack.substr(1) : stored == Outdated ? old : pack);
    }
    // In these two cases the digest file describes the old pack. For Outdated that matches the
    // stored bytes, so comparing the two files with each other is not enough: the server's digest
    // has to be compared too.
    const std::string& digested = stored == CutBetweenWrites || stored == Outdated ? old : pack;
    ReplaceFile(DigestFile(), "\xEF\xBB\xBF" + StringEncrypt::PackDigest(digested));

    Boot();
    EXPECT_EQ(Requests("Lua.pack"), stored == Intact ? 0 : 1);
    EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
    // Whatever was there before, the digest file ends up naming the stored pack. `ReadText` leaves
    // out the byte-order mark that `ReadBytes` would show.
    EXPECT_EQ(ReadText(DigestFile()), StringEncrypt::PackDigest(pack));
}

INSTANTIATE_TEST_SUITE_P(Boot, StoredPackTest,
                         testing::Values(Stored::Intact, Stored::Damaged, Stored::Deleted, Stored::CutBetweenWrites,
                                         Stored::Outdated),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(BootTest, SurvivesAServerThatFailsAndThenAnswers) {
    // Each round wraps the server again, so the three addresses fail independently, three times
    // each.
    for (const char* ending : {"common.php", "Lua.meta", "Lua.pack"}) {
        SpoilAnswers(ending, 3, [](WebRequest& request) { request.error = "503"; });
    }
    Launch();
    EXPECT_EQ(TipsUntil(AppContext::IsReady), 1 + 3 + 3);  // server time shows it once for a run of failures
    // Nine failures with half a second after each make 4.5 seconds.
    EXPECT_NEAR(ports.clock.now, 9 * 0.5, 0.5);
    // Three failures and one good answer. A pack request that fails in transit is repeated by
    // itself, without asking for the digest again; a pack that arrives and is refused does lead to
    // a new digest request.
    EXPECT_EQ(Requests("Lua.meta"), 4);
}

TEST_F(BootTest, TheLogSaysWhyAnAddressFailsOnceForEachOutageAndWhenItAnswersAgain) {
    const std::string time = Settings::Current().timeAddress;
    const std::string digest = GameApp::getHotfixPath() + "Lua.meta";
    const std::string pack = GameApp::getHotfixPath() + "Lua.pack";
    const std::string report = Settings::Current().reportAddress;
    SpoilAnswers("common.php", 3, [](WebRequest& request) { request.error = "HTTP status 500"; });
    SpoilAnswers("Lua.meta", 2, [](WebRequest& request) { request.error = "Couldn't connect to server"; });
    SpoilAnswers("Lua.pack", 4, [](WebRequest& request) { request.error = "timed out: no whole answer within 30 s"; });
    SpoilAnswers("report.php", 2, [](WebRequest& request) { request.error = "HTTP status 502"; });
    Launch();
    ASSERT_TRUE(RunUntilManagers());
    // Three reports, one at a time: two fail, and the third arrives.
    for (int i = 0; i < 3; ++i) {
        // The text differs each time, so that each exception counts as a new one and gets its own
        // report.
        Log(LogKind::Exception, "boom", fmt::format("there {}", i));
        Step(2);
    }
    EXPECT_EQ(TakeProblems().size(), 3u);
    // Another outage of the time, after a return from the background.
    engine.Suspend(true);
    // Keeps the whole chain of wrappers for later and answers everything with a text that is no
    // number. No error is set, so the request itself succeeds and the failure lies in reading the
    // answer.
    const auto server = std::exchange(ports.http.server, [](WebRequest& request) { request.body = "soon"; });
    engine.Suspend(false);
    // Long enough for more than one failed attempt at half a second apart, though the log may name
    // the outage once. The 0.6 seconds after the server is back cover one more attempt.
    RunFor(1.2f);
    ports.http.server = server;
    RunFor(0.6f);

    // Reads the log once, into the closure, and then counts the lines that contain the given text.
    const auto lines = [log = LogText()](std::string_view text) {
        return std::ranges::count_if(Split(log, "\n"),
                                     [&](std::string_view line) { return line.find(text) != std::string_view::npos; });
    };
    const std::string untilAnswered = " (its next failures are not logged until it answers again)";
    EXPECT_EQ(lines(time + " failed: HTTP status 500" + untilAnswered), 1);
    // Two, because the time has two outages: the status 500 at the start and the unreadable answer
    // after the return.
    EXPECT_EQ(lines(time + " answers again, after "), 2);
    EXPECT_EQ(lines(digest + " failed: Couldn't connect to server" + untilAnswered), 1);
    EXPECT_EQ(lines(digest + " answers again, after 2 failed attempts"), 1);
    EXPECT_EQ(lines(time + " failed: the answer \"soon\" is no whole number of seconds" + untilAnswered), 1);
    EXPECT_EQ(lines(pack + " failed: timed out: no whole answer within 30 s" + untilAnswered), 1);
    EXPECT_EQ(lines(pack + " answers again, after 4 failed attempts"), 1);
    EXPECT_EQ(lines(report + " failed: HTTP status 502" + untilAnswered), 1);
    EXPECT_EQ(lines(report + " answers again, after 2 failed attempts"), 1);
    // Five outages in all: two of the time and one each of the digest, the pack and the report.
    // These totals catch a line about an address that the checks above do not name.
    EXPECT_EQ(lines(" failed: "), 5);
    EXPECT_EQ(lines(" answers again, after "), 5);
}

TEST_F(BootTest, APackWithAWrongDigestIsNeverStored) {
    // Flips one bit of the last byte, so the length stays right and just the digest gives the
    // change away.
    SpoilAnswers("Lua.pack", 3, [](WebRequest& request) { request.body.back() ^= 1; });
    Launch();
    // The waits after refusals are 5, 10 and 20 seconds, with half a second more for each new
    // digest request. The third fetch therefore comes after about 16 seconds and the fourth about
    // 20.5 seconds later, each within its limit of 30.
    ASSERT_TRUE(RunUntil([&] { return Requests("Lua.pack") == 3; }, 30));
    EXPECT_FALSE(std::filesystem::exists(PackUtil::StoredPack()));
    EXPECT_EQ(ports.loader.loads, 0);
    EXPECT_TRUE(RunUntil(AppContext::IsReady, 30));  // it is fetched less often each time
}

/// A digest text as an operator may write it, from the pack's digest in the published form and in 32 digits.
struct DigestText {
    // Becomes part of a test name, so it must be unique in its table and made of letters, digits
    // and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the tables cannot capture anything and get both
    // spellings as arguments. A byte such as 05 is "5" in the published form and "05" in the one
    // with all digits.
    std::string (*write)(std::string_view published, std::string_view allDigits);
};

// GoogleTest finds this by the argument's type and so must see it in the same namespace. Without
// it, a failed test would print the struct as raw bytes.
void PrintTo(const DigestText& text, std::ostream* out) {
    *out << text.name;
}

std::string Capitals(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        // Changes plain ASCII letters and no other characters, whatever the locale, which is
        // enough for hexadecimal digits.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return result;
}

/// Notepad's "Unicode": UTF-16 with its byte-order mark.
std::string InUtf16(std::string_view ascii, bool littleEndian) {
    std::string text = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // The letter 'a' becomes the bytes 61 00 in little-endian order and 00 61 in big-endian. The
    // braces matter: they build a string of these two characters, where parentheses would mean a
    // repeat count and a character.
    for (const char letter : ascii) text += littleEndian ? std::string{letter, '\0'} : std::string{'\0', letter};
    return text;
}

class DigestTextTest : public BootTest {
protected:
    /// A good pack with a byte below 16 in its digest, so that its published form is shorter than 32 digits.
    std::string PackWithAShortDigest() {
        // Ends soon although it has no limit: a digest has 16 bytes, and the chance that none of
        // them is below 16 is (15/16)^16, about 36%, so well over half of the candidates will do.
        for (int i = 0;; ++i) {
            std::string candidate = MakeGoodPack(fmt::format("code {}", i));
            if (StringEncrypt::PackDigest(candidate).size() < 32) return candidate;
        }
    }

    // Describes the current `pack`, which must therefore be set before this is called.
    std::string Written(const DigestText& text) const {
        return text.write(StringEncrypt::PackDigest(pack), ToHex(Md5(pack)));
    }
};

// The flag says whether the pack and digest are already on disk, as at a second start.
class HandWrittenDigestTest : public DigestTextTest,
                              public testing::WithParamInterface<std::tuple<DigestText, bool>> {};

TEST_P(HandWrittenDigestTest, NamesThePackWhichIsFetchedOnceAndNotAgainAtTheNextStart) {
    const auto& [text, secondStart] = GetParam();
    pack = PackWithAShortDigest();
    // Worked out once here and copied into the server function, so the text served stays the same
    // even if `pack` changes.
    const std::string served = Written(text);
    ports.http.server = [served, inner = ports.http.server](WebRequest& request) {
        inner(request);
        if (request.url.ends_with("Lua.meta")) request.body = served;
    };
    if (secondStart) Store(pack);  // as the first start leaves it

    Boot();
    EXPECT_EQ(Requests("Lua.pack"), secondStart ? 0 : 1);
    EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
    // However the operator wrote it, the file on disk holds the published form, worked out from
    // the pack. A second start can then recognise the pack without a download.
    EXPECT_EQ(ReadBytes(DigestFile()), "\xEF\xBB\xBF" + StringEncrypt::PackDigest(pack));
}

// All of these must be read as the pack's own digest. Case, byte-order marks, blanks and line ends
// do not count, nor do the zeros that the published form drops. An md5sum line puts a file name
// after the digest, behind two spaces or a space and an asterisk, and that name must be ignored.
const DigestText handWritten[] = {
    {"Echoed", [](std::string_view published, std::string_view) { return std::string(published) + "\n"; }},
    {"FromMd5sum", [](std::string_view, std::string_view all) { return std::string(all) + "\n"; }},
    {"InCapitals", [](std::string_view published, std::string_view) { return Capitals(published); }},
    {"WithAByteOrderMark",
     [](std::string_view published, std::string_view) { return "\xEF\xBB\xBF" + std::string(published); }},
    {"AllAtOnce", [](std::string_view, std::string_view all) { return "\xEF\xBB\xBF " + Capitals(all) + " \r\n"; }},
    {"Md5sumLine", [](std::string_view, std::string_view all) { return std::string(all) + "  Lua.pack\n"; }},
    {"Md5sumLineOfBytes",
     [](std::string_view, std::string_view all) { return std::string(all) + " *site/Release/Lua.pack\n"; }},
    {"Utf16", [](std::string_view published, std::string_view) { return InUtf16(published, true); }},
    {"Utf16BigEndianMd5sumLine",
     [](std::string_view, std::string_view all) { return InUtf16(std::string(all) + "  Lua.pack\r\n", false); }},
};

INSTANTIATE_TEST_SUITE_P(Boot, HandWrittenDigestTest, testing::Combine(testing::ValuesIn(handWritten), testing::Bool()),
                         [](const auto& info) {
                             // Each text occurs twice, once for each value of the flag, and
                             // GoogleTest demands unique names, hence the suffix.
                             return fmt::format("{}{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "ThenAgain" : "");
                         });

class WrongDigestTest : public DigestTextTest, public testing::WithParamInterface<DigestText> {};

TEST_P(WrongDigestTest, NeverStoresThePackAndSaysWhyOnce) {
    pack = PackWithAShortDigest();
    const std::string served = Written(GetParam());
    ports.http.server = [this, served, inner = ports.http.server](WebRequest& request) {
        inner(request);
        // The wrong digest is served until the pack has been fetched twice. The next digest
        // request gets the true answer, which lets the third fetch succeed.
        if (request.url.ends_with("Lua.meta") && Requests("Lua.pack") < 2) request.body = served;
    };
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Requests("Lua.pack") == 2; }, 30));
    EXPECT_FALSE(std::filesystem::exists(PackUtil::StoredPack()));
    EXPECT_EQ(ports.loader.loads, 0);

    ASSERT_TRUE(RunUntilManagers());  // once the server gives the right digest
    EXPECT_EQ(Requests("Lua.pack"), 3);
    EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
    // `{:?}` quotes the served text and escapes its control characters, so the log shows exactly
    // what the server sent.
    const std::string why =
        fmt::format("has the digest {}, but the server gives {:?} for it", StringEncrypt::PackDigest(pack), served);
    // Splitting at a text gives one part more than the text has occurrences: two parts mean that
    // it was logged once, although the pack was refused twice.
    EXPECT_EQ(Split(LogText(), why).size(), 2u) << LogText();
}

// Near misses. The first has the right length but the missing zeros in the wrong place, so a
// reader that merely pads the text to 32 digits would go wrong. The second differs from the true
// digest in its last digit alone.
const DigestText wrongDigests[] = {
    {"ZerosAtTheEnd",
     [](std::string_view published, std::string_view) {
         return std::string(published) + std::string(32 - published.size(), '0');
     }},
    {"AnotherByteInFull",
     [](std::string_view, std::string_view all) {
         std::string other(all);
         other.back() = other.back() == '0' ? '1' : '0';
         return other;
     }},
};

INSTANTIATE_TEST_SUITE_P(Boot, WrongDigestTest, testing::ValuesIn(wrongDigests),
                         [](const auto& info) { return std::string(info.param.name); });

/// A cache that still serves the old pack, or the old digest: the pack is fetched again less and less often, and at
/// once when the served digest moves.
class AnotherPackTest : public BootTest, public testing::WithParamInterface<bool> {
protected:
    int published = 0;
    // Must be declared after `published`, from which it is initialised. The format pads to 32
    // digits, so the counter always gives a well-formed digest that is not the pack's.
    std::string served = fmt::format("{:032x}", published);
    std::vector<double> fetches;
};

TEST_P(AnotherPackTest, IsFetchedAgainAtOnceOnlyWhenTheDigestMoves) {
    const bool digestMoves = GetParam();
    ports.http.server = [this, digestMoves, inner = ports.http.server](WebRequest& request) {
        inner(request);
        if (request.url.ends_with("Lua.meta")) request.body = served;
        if (!request.url.ends_with("Lua.pack")) return;
        fetches.push_back(ports.clock.now);
        // Moves the digest on after each fetch, so that the next digest request finds a new value
        // and the pack fetched before never fits it.
        if (digestMoves) served = fmt::format("{:032x}", ++published);
    };
    Launch();
    // Covers the case whose digest stays: 5.5 + 10.5 + 20.5 + 40.5 + 60.5 is 137.5 seconds, which
    // is the time of the sixth fetch.
    RunFor(140);

    // After each refusal the digest is asked for again, half a second later.
    constexpr double longestWait = 60;
    // The wait doubles from 5 seconds and would reach 80 at the fifth step, but is held at 60.
    // When the digest moves, no wait is added and just the half second before the new digest
    // request remains.
    const std::vector<double> waits =
        digestMoves ? std::vector<double>(50, 0) : std::vector<double>{5, 10, 20, 40, longestWait};
    // An assertion that ends the test, because the loop below reads `fetches[i + 1]` and would run
    // past the end of a shorter list.
    ASSERT_GE(fetches.size(), waits.size() + 1);
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(fetches[i + 1] - fetches[i], waits[i] + 0.5, 0.2) << i;
    // One line in the log even when the digest moves: a new digest starts the fetch at once, but
    // does not start a new outage.
    EXPECT_EQ(Split(LogText(), "but the server gives").size(), 2u) << LogText();

    served = StringEncrypt::PackDigest(pack);
    // The last refusal may have begun a wait of a full minute, so the limit has to be longer than
    // that.
    ASSERT_TRUE(RunUntil(AppContext::IsReady, longestWait + 10));
    EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
}

INSTANTIATE_TEST_SUITE_P(Boot, AnotherPackTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WhoseDigestMoves" : "WhoseDigestStays"; });

// A text that the server may send in the digest's place and from which no digest can be read.
struct NoDigest {
    const char* name;
    const char* text;
};

void PrintTo(const NoDigest& text, std::ostream* out) {
    *out << text.name;
}

class NoDigestTest : public BootTest, public testing::WithParamInterface<std::tuple<NoDigest, bool>> {};

TEST_P(NoDigestTest, IsAFailedDigestRequestThatFetchesNoPack) {
    const auto& [served, returning] = GetParam();
    SpoilAnswers("Lua.meta", 3, [&](WebRequest& request) { request.body = served.text; });
    pack = MakeGoodPack();
    if (returning) Store(pack);
    Launch();
    // One tip for each unreadable answer. The fourth answer is good, and the tip stays away.
    EXPECT_EQ(TipsUntil(AppContext::IsReady), 3);
    EXPECT_EQ(Requests("Lua.meta"), 4);
    // An unreadable digest must not condemn a good stored pack: a returning player keeps it and
    // downloads nothing once the digest arrives.
    EXPECT_EQ(Requests("Lua.pack"), returning ? 0 : 1);
    EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
    const std::string why = fmt::format("The server gives {:?} for ", std::string_view(served.text));
    EXPECT_EQ(Split(LogText(), why).size(), 2u) << LogText();
}

// The last two come close. "NameFirst" has a well-formed digest, but not at the start of the line,
// and "NotHexadecimal" has 32 characters of which the last is a 'g'.
const NoDigest noDigests[] = {
    {"Empty", ""},
    {"BlankLine", "\xEF\xBB\xBF\r\n"},
    {"AnErrorPage", "<html><body>Not Found</body></html>"},
    {"NameFirst", "Lua.pack  d41d8cd98f00b204e9800998ecf8427e"},
    {"NotHexadecimal", "d41d8cd98f00b204e9800998ecf8427g"},
};

INSTANTIATE_TEST_SUITE_P(Boot, NoDigestTest, testing::Combine(testing::ValuesIn(noDigests), testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "ToAReturningPlayer" : "");
                         });

TEST_F(BootTest, APackPublishedBetweenTheTwoRequestsIsPickedUp) {
    // Spoils nothing in the answer itself. The old pack's digest is already written into it when
    // the pack is exchanged, so the pack request brings newer bytes that do not fit. The refusal
    // leads to a new digest request, and that one fits.
    SpoilAnswers("Lua.meta", 1, [this](WebRequest&) { pack = MakeGoodPack("newer code"); });
    Boot();
    EXPECT_EQ(PackUtil::Get(GameApp::moduleEntry), "newer code");
}

enum class Forgery { ChangedModule, NoSignature, OtherKey, NoModule, DamagedIndex, TruncatedEntry, OversizedIndex };
HORDE_ENUM_NAMES(Forgery, ChangedModule, NoSignature, OtherKey, NoModule, DamagedIndex, TruncatedEntry, OversizedIndex)

/// A pack that the server vouches for with a matching digest, but that must not be used.
class ForgeryTest : public BootTest, public testing::WithParamInterface<Forgery> {
protected:
    std::string Forged() const {
        using enum Forgery;
        const Forgery forgery = GetParam();
        // For OtherKey the signature is a valid one over the right module, but made with a key
        // that the game does not know.
        const std::string key = forgery == OtherKey ? Ed25519::MakeKeyPair().privateKey : privateKey;
        PackUtil::Entries entries;
        entries.Set("Table.txt", "a table");
        // The signature below is made over "code", so the module "evil" has a signature that
        // belongs to other bytes.
        if (forgery != NoModule) entries.Set("HotUpdate.dll.bytes", forgery == ChangedModule ? "evil" : "code");
        if (forgery != NoSignature) entries.Set("HotUpdate.dll.sig", Ed25519::Sign(key, "code"));
        // A name as long as the whole header may be pushes the header over its limit.
        if (forgery == OversizedIndex) entries.Set(std::string(PackUtil::maxHeaderLength, 'n'), "");
        std::string bytes = PackUtil::write(entries);
        if (forgery == DamagedIndex) bytes[4] ^= 0x40;  // the header's length, far past the end
        // The index still promises full lengths, while the data ends three bytes early.
        if (forgery == TruncatedEntry) bytes.resize(bytes.size() - 3);
        return bytes;
    }

    /// The forgery is fetched again and again, and never stored or loaded, until the server publishes a good pack.
    void ExpectRefusalsUntilAGoodPack(const std::string stored, int fetches, size_t refusalsSaid) {
        // Each refused fetch brings up the network tip once, so the two numbers agree.
        EXPECT_EQ(TipsUntil([&] { return Requests("Lua.pack") == fetches; }), fetches);
        EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), stored);
        EXPECT_EQ(ReadBytes(DigestFile()), "\xEF\xBB\xBF" + StringEncrypt::PackDigest(stored));
        EXPECT_EQ(ports.loader.loads, 0);
        // The splash still speaks of loading the pack, which shows that the start goes on trying
        // and has not stopped.
        EXPECT_TRUE(SplashLine().starts_with("加载服务器资源包")) << SplashLine();
        // `refusalsSaid` can be lower than `fetches`, because the same forgery fetched again is
        // not logged again.
        EXPECT_EQ(Split(LogText(), "Refused the pack").size(), refusalsSaid + 1) << LogText();

        pack = MakeGoodPack();
        ASSERT_TRUE(RunUntilManagers());
        EXPECT_EQ(ReadBytes(PackUtil::StoredPack()), pack);
        EXPECT_EQ(ports.loader.loads, 1);
    }
};

TEST_P(ForgeryTest, LeavesTheStoredPackAsItWasAndIsFetchedAgain) {
    const std::string old = MakeGoodPack("old code");
    Store(old);
    pack = Forged();
    Launch();
    ExpectRefusalsUntilAGoodPack(old, 3, 1);
}

TEST_P(ForgeryTest, StoredByAnOlderBuildIsFetchedAgainInsteadOfStoppingTheStart) {
    pack = Forged();
    // The files on disk agree with each other and with the server's digest, so a start that
    // compared digests alone would load the forgery. The stored pack's contents must be checked
    // again at each start.
    Store(pack);
    Launch();
    ExpectRefusalsUntilAGoodPack(pack, 2, 2);  // the stored pack, then the downloaded one
}

INSTANTIATE_TEST_SUITE_P(Boot, ForgeryTest,
                         testing::Values(Forgery::ChangedModule, Forgery::NoSignature, Forgery::OtherKey,
                                         Forgery::NoModule, Forgery::DamagedIndex, Forgery::TruncatedEntry,
                                         Forgery::OversizedIndex),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(BootTest, WithoutAModuleKeyNoPackIsStoredAndTheStartStops) {
    // Here the start stops with an exception instead of fetching again, since no other pack could
    // be checked without the key either.
    Settings::Current().modulePublicKey.clear();
    EXPECT_NE(FailedStart().find("modulePublicKey"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(PackUtil::StoredPack()));
    EXPECT_EQ(ports.loader.loads, 0);
}

TEST_F(BootTest, AStartThatFailedAmongTheManagersIgnoresTheHostAndQuitsQuietly) {
    tables.erase("SoundConfig");
    EXPECT_TRUE(FailedStart().find("SoundConfig") != std::string::npos);
    // These callbacks are meant for managers that the failed start has not made ready, so each
    // must be dropped without a further exception.
    for (const char* method : {"rewardVideoAdResult", "OnPaySuccess", "OnPayFail", "OnPayCancel", "OnPayFinish"}) {
        ports.host.callbacks.push_back({method, "a_b_1"});
    }
    Step();
    engine.Quit();
    // Quitting must not send the `leave_game` event either.
    EXPECT_TRUE(ports.analytics.events.empty());
}

TEST_F(BootTest, TheSplashSaysWhenTheStartHasStoppedButNotWhileItRetries) {
    SpoilAnswers("Lua.pack", 2, [](WebRequest& request) { request.error = "503"; });
    tables.erase("SoundConfig");  // the tables' facade cannot start without it
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Requests("Lua.pack") == 2; }));
    Step();
    // While the download is retried, the splash keeps its progress line. Just the later failure,
    // which is reported, replaces it.
    EXPECT_EQ(SplashLine(), "加载服务器资源包25%");
    ASSERT_TRUE(RunUntil([&] { return Requests("/game/report.php") == 1; }));
    Step();
    EXPECT_EQ(SplashLine(), StoppedLine());
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(BootTest, TheSplashFollowsProgressWhichNeverFallsWithinAPhase) {
    using enum GameLoadingState;
    // Holds the start before its first request, so that its own progress cannot overwrite the
    // values set below.
    ports.host.methods.erase("Login");
    Launch();
    EXPECT_EQ(App().splash->labVer->text, "1.0.1");
    // The shown number is rounded, with halves going to the even side: 24.5 gives 24 and 25.5
    // gives 26. The bar is 7.5 wide for each shown percent, so 24 gives 180, and it stops at 750
    // although the text may say 120%. A fall to 10 within a phase is ignored, while the next phase
    // may begin at 10. An unknown phase shows no text and an empty bar.
    const std::tuple<GameLoadingState, float, std::string, float> steps[] = {
        {LoadingHotFix, 24.5f, "加载服务器资源包24%", 180}, {LoadingHotFix, 10, "加载服务器资源包24%", 180},
        {LoadingNecessary, 10, "加载游戏必须资源10%", 75},  {LoadingHome, 25.5f, "加载主界面26%", 195},
        {LoadingGame, 120, "加载游戏场景120%", 750},        {GameLoadingState{7}, 0, "", 0},
    };
    for (const auto& [phase, progress, text, width] : steps) {
        App().UpdateLoadingState(phase, progress);
        Step();
        EXPECT_EQ(App().splash->loadingTextText().text, text);
        EXPECT_FLOAT_EQ(App().splash->maskRectTransform().Size().x, width);
    }
}

// Written to by the manager classes below and never cleared, so it relies on each test having a
// process of its own.
Texts heard;

// A creation stops at the first class of the wrong type, so spoiling them from the back shows their order.
TEST_F(BootTest, TheModulesClassesAreMadeInAFixedOrder) {
    constexpr std::string_view names[] = {
        "AssetManager",     "SceneSwitchManager", "TimeManager",          "PoolManager",      "EventManager",
        "DataManager",      "EvolutionManager",   "GameChallengeManager", "SignInManager",    "PlayerManager",
        "ChapterManager",   "EquipManager",       "DialogManager",        "PowerManager",     "OfflineManager",
        "ShopManager",      "MonthCardManager",   "FundManager",          "ChallengeManager", "UIManager",
        "PayManager",       "AdManager",          "RedPointManager",      "TutorialManager",  "FlyEffectManager",
        "EquipSkillCreator"};
    // Managers are never freed. Held here, they do not count as leaks.
    [[gnu::used]] static AppContext::Managers abandoned[std::size(names)];
    Bridge::Bind(ports.loader.module);
    // The first round spoils just the last class and the final round spoils all of them. In round
    // `i` the classes before `i` are still good, so the creation must get exactly that far and
    // name class `i`; a class made out of turn would change the name in the message.
    for (size_t i = std::size(names); i-- > 0;) {
        ports.loader.module.Add<IDManager>(std::string(names[i]));
        const std::string failure = FailureOf(AppContext::InitCore);
        EXPECT_TRUE(failure.starts_with(fmt::format("{} does not derive", names[i]))) << failure;
        // Takes the half-made set away and leaves an empty one, so the next round starts afresh.
        abandoned[i] = std::exchange(AppContext::managers, {});
    }
}

// `place` makes each instance a type of its own and marks its lines in `heard`.
template <class Interface, int place>
struct Witness final : Interface {
    // Also proves what an `Init` may rely on: the tables and the saved player data are loaded
    // before it runs.
    void Init() override {
        EXPECT_FALSE(AppContext::Config().AllLevel().empty());
        EXPECT_TRUE(Saved<PlayerData>().Loaded());
        heard.push_back(fmt::format("init {}", place));
    }
    void Enter() override { heard.push_back(fmt::format("enter {}", place)); }
    void Tick() override { heard.push_back(fmt::format("tick {}", place)); }
};

TEST_F(BootTest, AllManagersAreInitialisedBeforeAnyIsEnteredAndTickInTheSameOrder) {
    ports.loader.module.Add<Witness<MainEvolutionManager, 1>>("EvolutionManager");
    ports.loader.module.Add<Witness<MainDialogManager, 2>>("DialogManager");
    ports.loader.module.Add<Witness<MainFlyEffectManager, 3>>("FlyEffectManager");
    Launch();
    ASSERT_TRUE(RunUntilManagers());
    // One frame after the managers are ready gives exactly one round of ticks.
    Step();
    EXPECT_EQ(heard,
              (Texts{"init 1", "init 2", "init 3", "enter 1", "enter 2", "enter 3", "tick 1", "tick 2", "tick 3"}));
}

struct ListeningAds final : Passive<MainAdManager> {
    void OnVideo(bool success) override { heard.push_back(success ? "watched" : "skipped"); }
};

struct ListeningPay final : Passive<MainPayManager> {
    void CheckPayLocalData() override { heard.push_back("kept"); }
    void CheckLastCpOrderId() override { heard.push_back("last"); }
    void OnPaySuccess(std::string_view text) override { heard.push_back(fmt::format("paid {}", text)); }
    void OnPayFail(std::string_view text) override { heard.push_back(fmt::format("failed {}", text)); }
    void OnPayCancel(std::string_view text) override { heard.push_back(fmt::format("cancelled {}", text)); }
};

TEST_F(BootTest, TheHostsOutcomesReachTheirManagers) {
    ports.loader.module.Add<ListeningAds>("AdManager");
    ports.loader.module.Add<ListeningPay>("PayManager");
    Boot();
    // The advert's result is split at underscores and its third part decides: "__1" counts as
    // watched even with the first two parts empty, "1_1_0" as skipped, and "1_1" as skipped
    // because the third part is missing. An unknown method is passed over.
    ports.host.callbacks = {{"rewardVideoAdResult", "__1"},
                            {"rewardVideoAdResult", "1_1_0"},
                            {"rewardVideoAdResult", "1_1"},
                            {"OnPaySuccess", "a"},
                            {"OnPayFail", "b"},
                            {"OnPayCancel", "c"},
                            {"OnPayFinish", "d"},
                            {"NoSuchMethod"}};
    Step();
    // "kept" comes first because the start itself asks for it, before any callback. `OnPayFinish`
    // does not pass its text on, but leads to `CheckLastCpOrderId`.
    EXPECT_EQ(heard, (Texts{"kept", "watched", "skipped", "skipped", "paid a", "failed b", "cancelled c", "last"}));
}

struct CountingRedPoints final : Passive<MainRedPointManager> {
    void AddListener() override { heard.push_back("red dots"); }
    int GetSelfRedPointNum(ERedPointType /*type*/) override { return 0; }
};

TEST_F(BootTest, EveryArrivalHomeShowsTheHomeWindowsAndListensForRedDots) {
    ports.loader.module.Add<CountingRedPoints>("RedPointManager");
    Boot();
    EnterBattle();
    GoHome();
    GoHome();
    // Boot, the return from battle and the trip from home to home make three arrivals, so the last
    // one counts although the scene was already there.
    EXPECT_EQ(heard, Texts(3, "red dots"));
    for (const UIConfig window : {UIConfig::UIHome, UIConfig::UITopInfo, UIConfig::UIFlyEffect}) {
        EXPECT_EQ(TimesOpened(window), 3) << EnumValue(window);
    }
    EXPECT_NE(ReadText(dataFolder.path / "log.txt").find(":Log : 当前Enable"), std::string::npos);
}

TEST_F(BootTest, TheFirstFiveExceptionsAreReportedEvenWithoutALogFile) {
    Boot();
    const Path log = dataFolder.path / "log.txt";
    // A plain error is written to the log but not reported, and it does not use up one of the five
    // reports.
    Log(LogKind::Error, "only an error");
    Log(LogKind::Exception, "boom", "here");
    EXPECT_TRUE(ReadText(log).ends_with("Exception : Exception: cond--boom\nstack: here\n"));

    std::filesystem::remove(log);
    // A folder in the log's place makes it impossible to open the file for writing.
    std::filesystem::create_directory(log);
    for (int i = 0; i < 6; ++i) Log(LogKind::Exception, "boom", fmt::format("there {}", i));
    Step();
    EXPECT_EQ(TakeProblems().size(), 7u);
    EXPECT_EQ(Requests("/game/report.php"), 5);
    // Seven exceptions are raised: "here" and "there 0" to "there 5". The fifth, and so the last
    // one reported, is "there 3".
    EXPECT_EQ(ports.http.answered.back().form,
              (WebRequest::Form{{"content", "Exception: cond--boom\nstack: there 3"}, {"channel", "Test"}}));
}

/// Fails in every frame, in two hooks, and in one of them for two causes by turns.
class EveryFrameFault final : public Component {
    void OnUpdate() override { Fail("no row {}", ++frames % 2); }
    // Has the same text as one of the causes in `OnUpdate`, so telling faults apart by text alone
    // would lose this one.
    void OnLateUpdate() override { Fail("no row 0"); }

    int frames = 0;
};
HORDE_COMPONENT(EveryFrameFault);

TEST_F(BootTest, AFaultRaisedInEveryFrameIsSaidOnceForEachCause) {
    Boot();
    Node::Create("faulty").Add<EveryFrameFault>();
    RunFor(3);
    Texts problems = TakeProblems();
    // The causes first appear in the order of the frames and hooks; sorting frees the check from
    // that order.
    std::ranges::sort(problems);
    EXPECT_EQ(problems, (Texts{"no row 0 in OnLateUpdate of EveryFrameFault on faulty",
                               "no row 0 in OnUpdate of EveryFrameFault on faulty",
                               "no row 1 in OnUpdate of EveryFrameFault on faulty"}));
    // Three entries in the log, since three occurrences split it into four parts.
    EXPECT_EQ(Split(ReadText(dataFolder.path / "log.txt"), "Exception : ").size(), 4u);
    EXPECT_EQ(Requests("/game/report.php"), 3);
}

TEST_F(BootTest, QuittingRecordsTheTimeAndTracksTheDuration) {
    Boot();
    RunFor(3);
    // Quitting saves the time and sends its event at once, with no further frame, so both can be
    // read right after it.
    engine.Quit();
    EXPECT_EQ(Saved<PlayerData>().LastGameTime(), Util::GetDateTime(ScriptedClock::startUnixSeconds + 3));
    const AnalyticsProperties expected{{"duration", int64_t{3}}};
    EXPECT_EQ(ports.analytics.events.back(), std::pair(std::string("leave_game"), expected));
}

TEST_F(BootTest, EveryAnalyticsEventCarriesLiveValuesBesideThoseOfTheLogin) {
    Boot();
    const ScriptedAnalytics& sent = ports.analytics;
    EXPECT_EQ(sent.account, "tester");
    EXPECT_EQ(sent.autoTracked.size(), 6u);
    const AnalyticsValue firstPlay = sent.superProperties.Get("is_first_play");
    // Turned to its opposite, so that the saved value is sure to differ from the one sent at the
    // login.
    Saved<PlayerData>().SetIsFirstPlay(!std::get<bool>(firstPlay));
    Saved<PlayerData>().SetPlayGameCnt(41);
    Saved<PlayerData>().SetPayCnt(7);
    // The live values are read afresh when an event is tracked, so any event will do.
    MainAnalyticsManager::Instance().Track("anything", {});

    // Joins the keys in the order in which they are kept, each followed by a space, so the check
    // covers their order and the expected texts end in a space.
    const auto keysOf = [](const AnalyticsProperties& properties) {
        std::string keys;
        for (const auto& [key, value] : properties) keys += key + " ";
        return keys;
    };
    EXPECT_EQ(keysOf(sent.superProperties),
              "account_id platform is_first_play device_id lifetime main_level match_levelnum begin_coin_num "
              "begin_diamond_num role_level ");
    EXPECT_EQ(keysOf(sent.userProperties),
              "account_id register_channel register_time first_pay_time last_login_time last_pay_time max_level "
              "max_chanlevel max_role_level total_pay_amount total_equip_amount total_power_amount ");
    // Keeps the value from the login although the saved one has changed, while the two counts
    // below follow the saved data.
    EXPECT_EQ(sent.superProperties.Get("is_first_play"), firstPlay);
    EXPECT_EQ(sent.superProperties.Get("match_levelnum"), AnalyticsValue(41));
    EXPECT_EQ(sent.userProperties.Get("total_pay_amount"), AnalyticsValue(7));
}

// CTest runs each test alone, but by hand several game tests may share a process: the managers of the first would be
// ticked in the engine of the second, after their own engine had freed them.
TEST(GamesInOneProcess, TheSecondStopsAtItsStartAndSaysHowToRunThem) {
    // These names must match tests above. GoogleTest runs them in the order in which they are
    // defined, not in that of the filter, so exchanging the two definitions would exchange their
    // outcomes.
    const std::string first = "BootTest.AReturningPlayerDownloadsThePackAndArrivesHomeToMusic";
    const std::string second = "BootTest.ANewPlayerGoesStraightIntoBattle";
    const TemporaryFolder folder;
    // Starts this very program again through Linux's link to the running executable, with a filter
    // that puts both tests into one process.
    ChildProcess tests(
        {std::filesystem::read_symlink("/proc/self/exe"), fmt::format("--gtest_filter={}:{}", first, second)},
        folder.path / "output.txt");
    // GoogleTest's exit code when a test has failed.
    EXPECT_EQ(tests.Wait(), 1);
    const std::string output = tests.Output();
    const auto says = [&](std::string_view text) { return output.find(text) != output.npos; };
    EXPECT_TRUE(says("[       OK ] " + first)) << output;
    EXPECT_TRUE(says("[  FAILED  ] " + second)) << output;
    EXPECT_TRUE(says("run game tests one to a process, as ./test does")) << output;
    // The second test must stop before it touches the managers that the first one left behind, or
    // a sanitizer would report the access to freed memory.
    EXPECT_FALSE(says("Sanitizer")) << output;
}

}  // namespace
}  // namespace horde
