/// The timer service: calls back after real seconds or frames, once or repeatedly. There is a global one, and one
/// for the battle that stands still while the battle is paused.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/IPool.h"
#include "framework/ITick.h"

namespace horde {

/// One pending timer. Comes from the pool manager.
class Routine final : public IPool {
public:
    void Alloc() override { *this = {}; }
    /// Lets go of whatever the callback captured.
    void Release() override { callback = nullptr; }

    int frame = -1;   // the frame at which it is due, or -1
    float time = -1;  // the real time at which it is due, or -1
    float delay = 0;  // the period of a repeating timer, in seconds or frames
    bool loop = false;
    Callback callback;
    int index = -1;         // the timer's id
    bool bDestroy = false;  // fired or cancelled; removed at the end of the next tick
    LifeToken owner;
};

class CoroutineManager final : public Component, public ISceneManager {
public:
    /// Makes a node of that name to carry the service.
    static CoroutineManager& Create(std::string_view name, bool dontDestroy);

    // Each returns the timer's id. A timer never fires once `owner` is dead.
    int Once(float second, Callback callback, LifeToken owner = {});
    int Loop(float second, Callback callback, LifeToken owner = {});
    int FrameOnce(int frame, Callback callback, LifeToken owner = {});
    int FrameLoop(int frame, Callback callback, LifeToken owner = {});

    /// Cancels a timer. Answers whether the id is known, which it stays until the end of the next tick.
    bool Clear(int index);
    size_t Count() const { return timers.size(); }

    /// A repeating timer that fell behind fires once a tick until it has caught up.
    void Tick() override;
    /// Drops every timer and stops the routines that run on this component.
    void Exit() override;
    void Init() override {}
    void Enter() override {}
    void Reload() override {}

private:
    Routine& Arm(Callback callback, LifeToken owner);
    void Sweep();

    std::vector<Routine*> timers;  // in the order in which they were armed
};

}  // namespace horde
