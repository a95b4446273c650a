/*
 * Leads the start through a chain of callbacks and routines. OnStart goes to StartGame directly or
 * after the host's authorisation; Run starts the time synchronisation, and its first end calls
 * HotUpdate. InitContext takes the module, brings up the managers and starts InitGame, which loads
 * the assets and enters the first scene. Three flags tell how far this has come: hasInit after the
 * first synchronisation, loggedIn once the player's record may be used, and stopped when a step
 * has thrown.
 */
#include "framework/app/GameApp.h"

#include "battle/GameContext.h"
#include "battle/entity/Attack.h"
#include "data/records/PlayerData.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AppContext.h"
#include "framework/Bridge.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/GameScene.h"
#include "framework/Settings.h"
#include "framework/app/NetworkTime.h"
#include "framework/app/Platform.h"
#include "framework/app/UISplash.h"
#include "framework/managers/MainAnalyticsManager.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainPayManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "framework/managers/MainUIManager.h"
#include "ui/UIEntry.h"

namespace horde {
namespace {

constexpr int tweenCapacity = 200;
constexpr int sequenceCapacity = 100;
constexpr int anyLevel = -1;
constexpr float diskNoticeSeconds = 8;  // long enough to read a notice that names a file

// The file's presence is enough; its content is not read.
bool IsDeveloperDevice() {
    return std::filesystem::exists(Engine::Current().folders.persistent / "cert.txt");
}

}  // namespace

HORDE_COMPONENT(GameApp);

void GameApp::OnCreate() {
    Engine& engine = Engine::Current();
    SetInstance(this);
    engine.GetInput().multiTouch = false;
    GameConfig::RemoteAddress = Settings::Current().contentAddress;
    // Without a Version resource, the version already in GameConfig stands.
    if (const std::optional<std::string> version = Resources::LoadText("Version")) GameConfig::version = *version;
    splash->UpdateVersion(GameConfig::version);
    engine.GetTweens().Reserve(tweenCapacity, sequenceCapacity);
    GetNode().KeepAcrossScenes();
    windowCanvas->KeepAcrossScenes();
    BindChooser();

    Debug::level = LogLevel::Log;
    Debug::report = [this](std::string_view content) { Report(content); };
    LogStream().Add([this](const LogMessage& message) { handle(message); }, Existence());
    engine.onHostCallback.Add([this](const HostCallback& callback) { OnHostCallback(callback); }, Existence());
}

void GameApp::OnDestroy() {
    // The function set in OnCreate captures this object and must not be called after it is gone.
    Debug::report = nullptr;
}

void GameApp::OnStart() {
    // When authorisation is needed, the start pauses after Login until the host calls OnUserAuth,
    // which runs StartGame.
    Platform::getInstance().NeedAuth() ? Login() : StartGame();
}

void GameApp::OnUpdate() {
    AppContext::Tick();
}

void GameApp::Login() {
    Platform::getInstance().Login();
}

void GameApp::BindChooser() {
    UICatalog->Get("Run").GetComponent<Button>().onClick.Add([this] { Run(); }, Existence());
    UICatalog->Get("SwitchDebug").GetComponent<Button>().onClick.Add([this] { SwitchDebug(); }, Existence());
}

void GameApp::StartGame() {
    // With the chooser shown, the start waits until one of its two buttons calls Run or
    // SwitchDebug.
    IsDeveloperDevice() ? UICatalog->SetActive(true) : Run();
}

void GameApp::Run() {
    UICatalog->SetActive(false);
    NetworkTime::Instance().StartSyncTime();
}

void GameApp::SwitchDebug() {
    // Changed before Run, so that the rest of the start already sees the debug path.
    GameConfig::CatalogPath = GameConfig::DebugPath;
    Run();
}

void GameApp::OnSyncTime() {
    // During the first synchronisation hasInit is still false, so the overlay stays away while the
    // start is under way.
    if (hasInit) ShowSyncOverlay(true);
}

void GameApp::OnSyncTimeFinish() {
    // The exchange returns the old value: false at the first finish, which goes on to HotUpdate,
    // and true at later ones, which just lift the overlay and let a held battle go on.
    std::exchange(hasInit, true) ? ShowSyncOverlay(false) : HotUpdate();
}

/// The overlay takes the pointer, so a battle under it waits: nobody could steer it or answer its windows.
void GameApp::ShowSyncOverlay(bool bShow) {
    UISyncTime->SetActive(bShow);
    GameContext::Hold(bShow);
}

void GameApp::InitContext(const HotModule& assembly) {
    Debug::Log("Bind Bridge");
    Bridge::Bind(assembly);
    Debug::Log("Init Core");
    AppContext::InitCore();

    MainAnalyticsManager& analytics = MainAnalyticsManager::Instance();
    analytics.Login();
    // From here on OnQuit may write the record and send its event, as both the record and the
    // account are in place.
    loggedIn = true;
    AppContext::Player().Check();
    AppContext::Pay().CheckPayLocalData();
    const PlayerData& player = Saved<PlayerData>();
    analytics.Track(
        "start_login",
        {{"first_begin", player.IsFirstPlay()}, {"log_type", 1}, {"push_id", 1}, {"is_new", player.IsNewPlayer()}});

    // Runs on as a routine, so the message below does not mean that the first scene has been
    // entered.
    StartRoutine(Stoppable(InitGame()));
    Debug::Log("Init Context");
}

Task GameApp::Stoppable(Task step) {
    try {
        co_await step;
    } catch (...) {
        stopped = true;
        throw;
    }
}

Task GameApp::InitGame() {
    co_await AppContext::Asset().AsyncBundle();
    UpdateLoadingState(GameLoadingState::LoadingNecessary, 0);
    AppContext::Asset().Preload(Resource::Preload, [this] {
        // Not a routine of the boot's, so the stop is marked here.
        try {
            EnterFirstScene();
        } catch (...) {
            stopped = true;
            throw;
        }
    });
}

void GameApp::EnterFirstScene() {
    AppContext::UI().MaskAndTipInit();
    Util::InitPlayerMainBullets();
    // A player without a single game played goes straight into a battle; others get the home scene
    // and its music.
    if (Saved<PlayerData>().PlayGameCnt() == 0) {
        LoadGame(false);
    } else {
        MainAudioManager::Instance().PlayMusic(ESoundConfig::BGM);
        LoadHome();
    }
}

void GameApp::LoadHome() {
    AppContext::Scene().LoadHome(false, [] { Debug::LogError("加载Home"); });
}

void GameApp::LoadGame(bool /*UpdateLoading*/) {
    AppContext::Chapter().EnterGame(EEnterGameType::Common, anyLevel, false);
}

void GameApp::UpdateLoadingState(GameLoadingState newState, float pro) {
    // Progress may fall when the phase changes, but not within one. At 40 in LoadingNecessary a
    // call with 30 is dropped, while LoadingHome with 0 is taken.
    if (newState == state && pro < loadingPro) return;
    state = newState;
    loadingPro = pro;
}

void GameApp::showLoadingError(bool flag) {
    network->SetActive(flag);
}

void GameApp::HideSplash() {
    // The handle is cleared as it is read, so a second call finds no window and does not start the
    // disk notice again.
    UISplash* window = std::exchange(splash, nullptr).Get();
    if (!window) return;
    window->Hide();
    if (!diskNotice.empty()) StartRoutine(ShowDiskNotice());
}

Task GameApp::ShowDiskNotice() {
    diskNoticeLine->Get("text").GetComponent<Text>().text = diskNotice;
    diskNoticeLine->SetActive(true);
    co_await RealSeconds(diskNoticeSeconds);
    diskNoticeLine->SetActive(false);
}

void GameApp::ShowSwitch(bool bShow, Callback callback) {
    bShow ? uiEntry->ShowEntryAni(std::move(callback)) : uiEntry->HideEntryAni(std::move(callback));
}

}  // namespace horde
