/// Where everything in a battle finds the battle's managers, camera and window. It also owns the pause.
/// The first battle makes the managers, and they stay for the whole run. To call one, include its own header too.
#pragma once

#include "engine/scene/Object.h"

namespace horde {

class BarrageManager;
class CameraLogic;
class CoroutineManager;
class EntityManager;
class IUIGame;
class LevelManager;
class MoveManager;

/// Asking for a manager before the first battle throws.
class GameContext {
public:
    static void Init(CameraLogic& cameraLogic);
    static void Enter();
    static void Tick();
    static void Reload();
    /// Must run before the battle scene unloads.
    static void Exit();

    /// A flag, not a count: one Resume ends any number of pauses, and only the first of them can stop scaled time.
    static void Pause(bool bSetTime);
    static void Resume();
    static void GameEnd();
    static bool IsPaused() { return bPause; }
    /// A wait for something outside the battle that covers it, such as the sync overlay: while held, the battle stands
    /// as when paused, scaled time with it. It is apart from the pause, so neither ends the other.
    static void Hold(bool held);
    /// Whether the managers exist.
    static bool IsReady() { return _barrage != nullptr; }

    static EntityManager& Entity() { return Require(_entity, "EntityManager"); }
    static MoveManager& Move() { return Require(_move, "MoveManager"); }
    static LevelManager& Level() { return Require(_level, "LevelManager"); }
    /// The timers that wait while the battle is paused.
    static CoroutineManager& Routine() { return Require(_routine, "battle timer service"); }
    static BarrageManager& Barrage() { return Require(_barrage, "BarrageManager"); }

    /// The battle window, or null.
    static IUIGame* UI() { return windowOwner.Alive() ? window : nullptr; }
    /// The window is forgotten when `owner` dies, and at Exit.
    static void SetUI(IUIGame* value, LifeToken owner = {});

    static inline Handle<CameraLogic> camera;

private:
    static inline EntityManager* _entity = nullptr;
    static inline MoveManager* _move = nullptr;
    static inline LevelManager* _level = nullptr;
    static inline CoroutineManager* _routine = nullptr;
    static inline BarrageManager* _barrage = nullptr;
    static inline IUIGame* window = nullptr;
    static inline LifeToken windowOwner;
    static inline bool bPause = false;
    static inline bool bHeld = false;
    static inline bool running = false;  // from Enter to Exit
};

}  // namespace horde
