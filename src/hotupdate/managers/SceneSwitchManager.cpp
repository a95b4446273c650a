/*
 * Turns requests for a scene into loads. LoadHome and LoadGame go through Ask, which stores the
 * request and may start to close the cover. Tick holds the request back while the cover is
 * closing, and Load then leaves the old scene, opens the cover and loads the new one.
 */
#include "hotupdate/managers/SceneSwitchManager.h"

#include "battle/GameContext.h"
#include "battle/MoveManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/AppContext.h"
#include "framework/app/GameApp.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

void PublishProgress(std::string_view scene, float percent) {
    const auto phase = scene == GameScene::Game ? GameLoadingState::LoadingGame : GameLoadingState::LoadingHome;
    GameApp::Instance().UpdateLoadingState(phase, percent);
}

void LeaveBattle() {
    GameContext::Move().SetMoveThisFrame({});
    MainAudioManager::Instance().StopAllSound(false);
    // Exit comes last, because the move above is still set through the GameContext.
    GameContext::Exit();
}

}  // namespace

void SceneSwitchManager::LoadHome(bool showSwitch, Callback action) {
    Ask({GameScene::Home, std::move(action)}, showSwitch);
}

void SceneSwitchManager::LoadGame(Callback action, bool showSwitch) {
    Ask({GameScene::Game, std::move(action)}, showSwitch);
}

void SceneSwitchManager::Ask(Request next, bool showSwitch) {
    // The battle must not go on behind the cover, where it could still write to the record of the next one.
    if (IsGame()) GameContext::GameEnd();
    PublishProgress(next.scene, 0);
    request = std::move(next);
    // While the cover is closing or closed, a later request only replaces the stored one, so the
    // cover and its lock are not started twice.
    if (!showSwitch || cover != Cover::Open) return;

    cover = Cover::Closing;
    AppContext::UI().AddLock(ELockType::Game);  // falls with the windows of the scene
    GameApp::Instance().ShowSwitch(true, [this] { cover = Cover::Closed; });
}

void SceneSwitchManager::Tick() {
    // The exchange empties the request before the load begins, so one made during the load is kept
    // for a later tick.
    if (request && cover != Cover::Closing) Load(*std::exchange(request, std::nullopt));
}

void SceneSwitchManager::Load(const Request& next) {
    Guarded([&] { OnLeaveScene(current); }, [&] { return fmt::format("the leaving of scene {}", current); });
    if (std::exchange(cover, Cover::Open) == Cover::Closed) GameApp::Instance().ShowSwitch(false, {});

    current = next.scene;
    Scene::Current().Load(current);
    PublishProgress(current, 100);
    GameApp::Instance().HideSplash();
    if (IsHome()) MainAudioManager::Instance().PlayMusic(ESoundConfig::BGM);
    // Runs last, when IsGame and IsHome already answer for the new scene.
    if (next.action) next.action();
}

void SceneSwitchManager::OnLeaveScene(std::string_view scene) {
    // Windows close first, while the battle that they may refer to has not yet been exited.
    AppContext::UI().CloseAll({});
    if (scene == GameScene::Game) LeaveBattle();
    AppContext::Event().ClearLastSceneEvent(scene);
}

}  // namespace horde
