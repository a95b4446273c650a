/// Takes the game from its first frame to its first scene, and then ticks the global managers for the rest of the run.
/// It also receives what comes from outside the frame loop: the host's callbacks, the quit and uncaught exceptions.
///
/// The start: authorisation, server time, supplements, the resource pack, the module, the managers, the first scene.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "framework/GlobalInstance.h"

namespace horde {

class HotModule;
class UIEntry;
class UISplash;
struct HostCallback;
struct LogMessage;

/// The boot publishes the first two phases, the module the others.
enum class GameLoadingState { LoadingHotFix, LoadingNecessary, LoadingHome, LoadingGame };

class GameApp final : public Component, public GlobalInstance<GameApp> {
public:
    /// The metadata supplements, which the publisher puts into the streaming folder.
    static constexpr std::array<std::string_view, 6> AOTMetaAssemblyFiles = {"Game.dll.bytes",   "Tween.dll.bytes",
                                                                             "Assets.dll.bytes", "Resources.dll.bytes",
                                                                             "Engine.dll.bytes", "Standard.dll.bytes"};
    // Entries of the pack. The signature is the 64 raw bytes of Ed25519 over the module's bytes.
    static constexpr std::string_view moduleEntry = "HotUpdate.dll.bytes";
    static constexpr std::string_view signatureEntry = "HotUpdate.dll.sig";
    // Files of the content folder.
    static constexpr std::string_view remotePack = "Lua.pack";
    static constexpr std::string_view remoteDigest = "Lua.meta";

    /// The pack folder. Asking for it creates it.
    static Path root();
    /// The address of the content folder, with a "/" at its end.
    static std::string getHotfixPath();
    /// The address of a file in the streaming folder.
    static std::string GetWebRequestPath(std::string_view name);

    /// Progress runs from 0 to 100 and never falls within a phase.
    void UpdateLoadingState(GameLoadingState newState, float pro);
    void showLoadingError(bool flag);
    void HideSplash();
    /// Closes the scene-switch cover over the screen, or opens it.
    void ShowSwitch(bool bShow, Callback callback = {});
    void LoadHome();
    void LoadGame(bool UpdateLoading);
    void Login();
    void Report(std::string_view content);

    // The developer chooser's buttons.
    void Run();
    void SwitchDebug();

    // Called by NetworkTime.
    void OnSyncTime();
    void OnSyncTimeFinish();

    // Called by the host, by name.
    void OnUserAuth() { StartGame(); }
    void OnUserLogin() {}
    void rewardVideoAdResult(std::string_view str);
    void OnPaySuccess(std::string_view str);
    void OnPayFail(std::string_view str);
    void OnPayCancel(std::string_view cpOrderId);
    void OnPayFinish(std::string_view str);

    GameLoadingState state = GameLoadingState::LoadingHotFix;
    float loadingPro = 0;
    /// A step of the start has ended in an exception, and the start will go no further.
    bool stopped = false;
    /// Why the disk holds the start up, or why the pack that is played is not kept; empty when all is well.
    std::string diskNotice;

    Handle<UISplash> splash;
    Handle<UIEntry> uiEntry;
    Handle<Node> network;         // the network tip
    Handle<Node> UISyncTime;      // the sync overlay
    Handle<Node> UICatalog;       // the developer chooser
    Handle<Node> diskNoticeLine;  // says `diskNotice` for a while once the splash has gone
    Handle<Node> windowCanvas;    // the root under which the module puts its windows

    HORDE_MORE_FIELDS(Component, splash, uiEntry, network, UISyncTime, UICatalog, diskNoticeLine, windowCanvas)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;
    bool UpdatesFirst() const override { return true; }

    void BindChooser();
    void StartGame();
    void ShowSyncOverlay(bool bShow);
    /// The splash showed the notice only as long as the start took, which may be too short to read.
    Task ShowDiskNotice();
    /// Runs a step of the start. Its exception still ends the routine, but marks the start as stopped first.
    Task Stoppable(Task step);
    void InitContext(const HotModule& assembly);
    Task InitGame();
    void EnterFirstScene();

    // GameAppHotUpdate.cpp
    void HotUpdate();
    Task DownLoadAssets();
    Task LoadSupplements();
    Task DownloadHot();
    Task CheckRemotePack();
    Task DownloadPack();
    Task ShowErrorAndWait();
    /// Whether a served digest text names a pack digest at all. Why not is said once in a run.
    bool NamesADigest(std::string_view text, std::string_view source);
    /// Whether the served digest text names a pack of that digest. Why not is said once in a run.
    bool IsServedDigest(std::string_view digest, std::string_view source);
    /// Stores a checked pack, or, when the disk refuses it, waits for the disk or plays the pack from memory.
    Task StorePack(std::string& datas, std::string_view md5);
    /// Stores the pack with its digest in the form that this build writes, whatever form the server gave.
    /// Why the disk refuses the pack, when it does.
    static std::optional<std::string> TryToStorePack(std::string_view datas, std::string_view md5);
    static void unZipLua(std::string_view datas, std::string_view md5);

    // GameAppCallbacks.cpp
    void OnHostCallback(const HostCallback& callback);
    void handle(const LogMessage& message);
    static Task ErrorReport(std::string msg);

    int errorCount = 0;
    bool bDownloadLua = false;
    bool storeFailing = false;  // the disk has refused the pack in this run, and that has been said
    bool packInMemory = false;  // the disk refused the new pack, which is played from memory in this run
    // Why a stored or a downloaded pack was refused has been said in this run.
    bool storedRefusalSaid = false;
    bool downloadRefusalSaid = false;
    bool digestMismatchSaid = false;  // a downloaded pack had another digest than the served one, and that was said
    bool noDigestSaid = false;        // a served digest text named no digest, and that was said
    std::string RemoteMd5;
    bool hasInit = false;   // the first synchronisation has released the start
    bool loggedIn = false;  // the player's record is loaded and analytics knows the account
};

}  // namespace horde
