/*
 * Runs the battle's managers as one list through init, enter, tick, reload and exit, in the order
 * in which Init stores them. Init must come first, since the list is empty until then. Two
 * independent flags stop the managers' tick: a hold stops everything, while a pause still lets the
 * level manager's coin check run.
 */
#include "battle/GameContext.h"

#include <vector>

#include "battle/IUIGame.h"
#include "battle/MoveManager.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/CameraLogic.h"
#include "battle/level/Label.h"
#include "battle/level/LevelManager.h"
#include "engine/Clock.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainTimeManager.h"
#include "framework/managers/MainUIManager.h"
#include "monsters/barrage/BarrageManager.h"

namespace horde {
namespace {

/// In the order in which they are ticked.
std::vector<ISceneManager*> mManagers;

}  // namespace

void GameContext::Init(CameraLogic& cameraLogic) {
    // Later battles keep the managers and replace only the camera.
    if (!IsReady()) {
        _entity = new EntityManager();
        _move = new MoveManager();
        _level = new LevelManager();
        _routine = &CoroutineManager::Create("GameCoroutine", true);
        _barrage = new BarrageManager();
        mManagers = {_entity, _move, _level, _routine, _barrage};
        Label::Init();
    }
    camera = &cameraLogic;
}

void GameContext::Enter() {
    Resume();
    running = true;
    // A hold set before the battle began changed only the flag, so the clock learns of it here.
    Clock::Hold(bHeld);
    // Two loops, so that every manager has finished Init before the first one enters.
    for (ISceneManager* manager : mManagers) manager->Init();
    for (ISceneManager* manager : mManagers) manager->Enter();
    AppContext::UI().Show(UIConfig::UIGame);
}

void GameContext::Tick() {
    if (bHeld) return;
    if (bPause) {
        if (_level) _level->CheckResultCoin();
        return;
    }
    for (ISceneManager* manager : mManagers) manager->Tick();
    if (IUIGame* ui = UI()) ui->GameTick(AppContext::Time().deltaTime());
}

void GameContext::Reload() {
    for (ISceneManager* manager : mManagers) manager->Reload();
}

void GameContext::Exit() {
    for (ISceneManager* manager : mManagers) manager->Exit();
    SetUI(nullptr);
    GameConfig::GMTimeScale = 1;
    Clock::SetTimeScale(1);
    running = false;
    // Frees the clock but keeps bHeld, which the next Enter applies again.
    Clock::Hold(false);
}

void GameContext::Pause(bool bSetTime) {
    Debug::LogError("Pause Game");
    if (bPause) return;
    bPause = true;
    if (bSetTime) Clock::SetTimeScale(0);
}

void GameContext::Resume() {
    Debug::LogError("Resume Game");
    if (!bPause) return;
    bPause = false;
    Clock::SetTimeScale(GameConfig::GMTimeScale);
}

void GameContext::Hold(bool held) {
    if (bHeld == held) return;
    bHeld = held;
    Debug::Log(held ? "Hold Game" : "Release Game");
    if (running) Clock::Hold(held);
}

void GameContext::GameEnd() {
    // Leaves the time scale alone; a Pause(true) after this returns early and does not stop scaled
    // time either.
    bPause = true;
    Debug::LogError("游戏结束");
}

void GameContext::SetUI(IUIGame* value, LifeToken owner) {
    window = value;
    windowOwner = owner;
}

}  // namespace horde
