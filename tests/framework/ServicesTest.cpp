/*
 * Covers the start of the context, the bridge to the hot-update module, and then events, sounds,
 * red points, pools, the log file and the language table. Small fakes replace the managers: one
 * keeps real signals and records what is raised, another holds back the start of a sound until the
 * test lets it arrive. Many of the services are reached through static members, so the tests set
 * up an engine, a module or a manager pointer before they call them.
 */
#include "engine/io/Preferences.h"
#include "framework/AppContext.h"
#include "framework/Bridge.h"
#include "framework/Debug.h"
#include "framework/IDManager.h"
#include "framework/Localization.h"
#include "framework/MyIntList.h"
#include "framework/Pool.h"
#include "framework/RedPointNode.h"
#include "framework/SimpleObjPool.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainRedPointManager.h"
#include "hotupdate/managers/Passive.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

// Backs each event with a signal made on first use. Operations not overridden here are left to
// Passive.
struct Events final : Passive<MainEventManager> {
    void Off(GameEvent name, ListenerId listener) override { signals[name].Remove(listener); }
    void OffAll(GameEvent name) override { signals[name].Clear(); }
    ListenerId Listen(GameEvent name, EventListener listener, LifeToken owner) override {
        return signals[name].Add(std::move(listener), owner);
    }
    void Raise(GameEvent name, const EventArguments& arguments) override {
        // Recorded before the listeners run, so an event comes ahead of those that its listeners
        // raise in turn.
        raised.push_back(EnumValue(name));
        signals[name].Raise(arguments);
    }

    std::map<GameEvent, Signal<const EventArguments&>> signals;
    std::vector<int> raised;
};

struct Dots final : Passive<MainRedPointManager> {
    // A fixed 1 per node makes a total tell how many nodes were counted.
    int GetSelfRedPointNum(ERedPointType) override { return 1; }
    void AddListener() override {}
};

/// Starts a sound only when told that its clip has arrived.
struct SlowAudio final : MainAudioManager {
    void PlaySound(ESoundConfig, std::function<void(int)> onPlay, bool, bool) override { arrive = onPlay; }
    void StopSound(int id) override { stopped.push_back(id); }
    void PlayMusic(ESoundConfig) override {}
    Audio* GetAudio(int) override { return nullptr; }
    void StopMusic() override {}
    void OpenMusic() override {}
    void StopAllSound(bool) override {}
    void ResumeAllSound() override {}

    std::function<void(int)> arrive;
    std::vector<int> stopped;
};

using Context = EngineFixture;

TEST_F(Context, BeforeTheStartNothingTicksAndManagersAreErrors) {
    // Ticking before the start must pass quietly, whereas asking for a manager fails with its type
    // name.
    AppContext::Tick();
    EXPECT_FALSE(AppContext::IsReady());
    EXPECT_EQ(FailureOf([] { AppContext::UI(); }), "missing UIManager");
    EXPECT_EQ(FailureOf([] { MainAudioManager::Instance(); }), "missing MainAudioManager");
}

TEST_F(Context, AClassThatTheModuleLacksStopsTheStartByName) {
    // The module is bound while still empty, so the start stops at the first class it asks for.
    Bridge::Bind(ports.loader.module);
    EXPECT_EQ(FailureOf(AppContext::InitCore), "the hot-update module has no class AssetManager");
    EXPECT_FALSE(AppContext::IsReady());
}

TEST_F(Context, TheBridgeMakesObjectsByNameAndChecksTheirType) {
    ports.loader.module.Add<Dots>("Dots");
    Bridge::Bind(ports.loader.module);
    // Both objects are alive during the comparison, so different addresses prove that two were
    // made.
    EXPECT_NE(Bridge::Create<MainRedPointManager>("Dots"), Bridge::Create<MainRedPointManager>("Dots"));
    // An unknown name gives null, but a known class of the wrong type is an error, and so is any
    // request after Release.
    EXPECT_EQ(Bridge::Create<MainRedPointManager>("Unknown"), nullptr);
    EXPECT_EQ(FailureOf([] { Bridge::Create<IDManager>("Dots"); }), "Dots does not derive from IDManager");
    Bridge::Release();
    EXPECT_THROW(Bridge::Create<MainRedPointManager>("Dots"), Error);
}

TEST(Managers, AnOperationThatTheModuleLeavesOutFailsByName) {
    const std::string failure = FailureOf([] { Dots().UnlockNewSys(); });
    EXPECT_TRUE(failure.starts_with("not implemented")) << failure;
    // The name is searched for, not compared whole, so the text around it is free to change.
    EXPECT_NE(failure.find("MainRedPointManager::UnlockNewSys"), std::string::npos) << failure;
}

TEST(Managers, ADispatchReachesOnlyListenersOfItsArgumentTypes) {
    Events events;
    std::string heard;
    constexpr GameEvent event = GameEvent::LineNumberChange;
    events.On(event, [&] { heard += "none "; });
    events.On<int>(event, [&](int number) { heard += fmt::format("int{} ", number); });
    events.On<float, const std::string&>(event, [&](float, const std::string& text) { heard += text; });

    events.Dispatch(event);
    events.Dispatch(event, 6);
    // A float alone reaches nobody: it is not converted for the int listener, and the last
    // listener needs both of its arguments.
    events.Dispatch(event, 6.f);
    events.Dispatch(event, 6.f, std::string("both"));
    EXPECT_EQ(heard, "none int6 both");
}

TEST(Managers, ALoopStopsWithItsLifetimeEvenWhenItStartsAfterTheEnd) {
    SlowAudio audio;
    MainAudioManager::SetInstance(&audio);
    auto lifetime = std::make_unique<Lifetime>();

    audio.PlayLoop(ESoundConfig::Owl, *lifetime);
    audio.arrive(1);
    EXPECT_TRUE(audio.stopped.empty());
    lifetime->End();

    audio.PlayLoop(ESoundConfig::Owl, *lifetime);
    // The clip arrives after the lifetime is destroyed, so the callback cannot rely on the object
    // itself and has to stop sound 2 at once. Sound 1 was already playing and is stopped by End.
    lifetime.reset();
    audio.arrive(2);
    EXPECT_EQ(audio.stopped, (std::vector{1, 2}));
}

TEST(RedPoints, ANoticeRecountsUpToTheRootFromStoredCounts) {
    Events events;
    Dots dots;
    AppContext::managers.event = &events;
    AppContext::managers.redPoint = &dots;
    RedPointNode root, shop, unnoticed;
    auto box = std::make_unique<RedPointNode>();
    shop.Init(ERedPointType::ShopBtn);
    box->Init(ERedPointType::ShopSBoxBtn);
    // `unnoticed` would add 1 if it were recounted, but its stored count is still 0.
    root.childNodeList = {&shop, &unnoticed};
    shop.childNodeList = {box.get()};
    shop.parentNode = &root;
    box->parentNode = &shop;
    box->AddListener();

    // The box counts 1, the shop 1 + 1 = 2 and the root 1 + 2 + 0 = 3. Each recount raises an
    // event of its own, in the order 26023, 26022, 26000.
    events.Dispatch(GameEvent::ShopSBoxBtn);
    EXPECT_EQ(root.redPointNum, 3);
    // Destroying the box also ends its listening, so the second notice raises nothing further.
    box.reset();
    events.Dispatch(GameEvent::ShopSBoxBtn);
    EXPECT_EQ(events.raised, (std::vector{25023, 26023, 26022, 26000, 25023}));
}

TEST(Pools, TheSharedPoolHandsOutTheOldestAndRunsTheHooks) {
    auto first = Pool<MyIntList>::alloc();
    auto second = Pool<MyIntList>::alloc();
    // The address is kept because Recycle takes the pointer away.
    const MyIntList* oldest = first.get();
    first->Add(std::array{1, 2, 3});
    Pool<MyIntList>::Recycle(std::move(first));
    Pool<MyIntList>::Recycle(std::move(second));

    const auto reused = Pool<MyIntList>::alloc();
    EXPECT_EQ(reused.get(), oldest);
    EXPECT_TRUE(reused->list.empty());
    // The capacity shows that the list was emptied without giving up its memory.
    EXPECT_GE(reused->list.capacity(), 3u);
}

TEST(Pools, TheCappedPoolHandsOutTheNewestAndDropsTheRest) {
    // Negating marks an item that has been through the pool, so -2 is a reused item and 5 is a new
    // one.
    const auto reset = [](int& item) { item = -item; };
    SimpleObjPool<int> pool(2, reset, [next = 0]() mutable { return ++next; });
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(pool.Get(), i);
    for (int i = 1; i <= 3; ++i) pool.Recycle(i);
    // Four were handed out and three came back, so one is in use. The third found both places
    // taken and was dropped, yet it counts as returned.
    EXPECT_EQ(pool.ToString(), "SimpleObjPool: item=[int], inUse=[1], restInPool=[2/2] ");
    for (const int expected : {-2, -1, 5}) EXPECT_EQ(pool.Get(), expected);
}

class LogFile : public EngineFixture {
protected:
    LogFile() {
        Debug::report = [this](std::string_view text) { reported += text; };
    }

    const Path path = engine.folders.persistent / "log.txt";
    std::string reported;
};

TEST_F(LogFile, KeepsMessagesFromTheLevelUpAfterOneByteOrderMark) {
    setenv("TZ", "UTC-8", 1);
    tzset();
    // Without arguments the text is not treated as a format, so its braces survive.
    Debug::Log("{a}");
    Debug::level = LogLevel::Error;
    Debug::Log("dropped");
    Debug::LogWarning("dropped {}", 1);
    Debug::LogError("b\n{}", 2);
    Debug::level = LogLevel::Exception;
    Debug::LogError("dropped");
    Debug::OnException("c");

    EXPECT_EQ(ReadBytes(path), fmt::format("{0}{1}:Log : {{a}}\n{1}:Error : b\n2\n{1}:Exception : c\n", byteOrderMark,
                                           "2023-11-15 06:13:20"));
    // The hook receives exceptions alone, and without the date and level of the file line.
    EXPECT_EQ(reported, "c");
}

/// A line that cannot be written is lost alone: the console hears of it once for each time that the file fails, and
/// the next line tries the file again.
TEST_F(LogFile, ThatCannotBeWrittenCostsOnlyItsLines) {
    std::vector<std::string> notices;
    // Declared after `notices` and so destroyed before it, which ends the listening while the
    // vector still exists.
    const Lifetime listening;
    LogStream().Add(
        [&](const LogMessage& message) {
            if (message.kind != LogKind::Info) notices.push_back(message.condition);
        },
        listening.Token());
    for (size_t outage = 1; outage <= 2; ++outage) {
        // A folder in the place of the log file makes opening it fail.
        std::filesystem::create_directory(path);
        Debug::Log("lost");
        Debug::LogError("lost {}", outage);
        Debug::OnException("reported");
        // Three lines were lost in this outage but one notice came. The successful writes below
        // make the next outage count as new.
        ASSERT_EQ(notices.size(), outage);
        EXPECT_NE(notices.back().find("log.txt"), std::string::npos) << notices.back();
        EXPECT_TRUE(notices.back().ends_with("Is a directory")) << notices.back();

        std::filesystem::remove(path);
        Debug::LogWarning("back");
        Debug::LogWarning("again");
        const std::string text = ReadBytes(path);
        // The date is taken from the file because this test sets no zone. It has 19 characters,
        // after the byte order mark.
        const std::string date = text.substr(byteOrderMark.size(), 19);
        EXPECT_EQ(text, fmt::format("{0}{1}:Warning : back\n{1}:Warning : again\n", byteOrderMark, date));
        std::filesystem::remove(path);
    }
    // Exceptions reach the hook even while the file cannot be written.
    EXPECT_EQ(reported, "reportedreported");
}

/// An engine whose content is one language table.
struct WithTable {
    explicit WithTable(std::string_view table) {
        // The table may be written after the engine is built, since the texts load on first use.
        std::filesystem::create_directories(folder.path / "text/Locale");
        ReplaceFile(folder.path / "text/Locale/Language.txt", table);
        Localization::OnLocale = [this] { ++loads; };
    }

    TemporaryFolder folder;
    ScriptedPorts ports;
    Engine engine{ports.All(), {folder.path, folder.path, folder.path}};
    int loads = 0;
};

TEST(Locale, LoadsOnFirstUseAndAgainOnlyForAnotherLanguage) {
    const WithTable game("key,s,t,e\r\nyes,是,係,yes\r\n\r\nblank,,,\r\n");
    EXPECT_EQ(Localization::Get("yes"), "是");
    EXPECT_EQ(Localization::Get("blank"), "");
    // The first row holds headings and is no entry. A missing key gives nullopt, unlike a key
    // whose text is empty.
    EXPECT_EQ(Localization::Get("key"), std::nullopt);
    // Loading the default language does not store it as a preference.
    EXPECT_EQ(Preferences::GetInt("Language", -1), -1);

    Localization::SwitchTo(Language::English);
    Localization::SwitchTo(Language::English);
    EXPECT_EQ(Preferences::GetInt("Language"), 2);
    // SetLanguage alone leaves the loaded texts as they are. The two loads are the first use and
    // the first switch; the repeated switch adds none.
    Localization::SetLanguage(Language::TraditionalChinese);
    EXPECT_EQ(Localization::Get("yes"), "yes");
    EXPECT_EQ(game.loads, 2);
}

TEST(Locale, AFailedLoadKeepsTheOldTexts) {
    // Language n reads the column after n others, with the key in column 0. The last row has no
    // column 3, so language 2 fails on it.
    const WithTable game("key,s,t,e\r\nyes,是,係,yes\r\nno,否,唔");
    Preferences::SetInt("Language", 1);
    EXPECT_EQ(Localization::Get("yes"), "係");
    for (const int language : {2, -1, 7}) {
        EXPECT_THROW(Localization::SwitchTo(static_cast<Language>(language)), Error) << language;
    }
    // The texts in use are still those of language 1, so a load that fails midway must not have
    // replaced any of them.
    EXPECT_EQ(Localization::Get("yes"), "係");
}

TEST(Locale, ARepeatedKeyFailsTheLoad) {
    const WithTable game("key,s\r\na,1\r\na,2");
    EXPECT_THROW(Localization::Load(), Error);
}

TEST(Locale, OnlyCarriageReturnsEndLines) {
    // Without a carriage return the whole text is one line, the heading, and "a" is not an entry.
    const WithTable game("key,s\na,1\n");
    EXPECT_EQ(Localization::Get("a"), std::nullopt);
}

}  // namespace
}  // namespace horde
