#include "framework/CoroutineManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"
#include "framework/AppContext.h"
#include "framework/IDManager.h"
#include "framework/managers/MainPoolManager.h"

namespace horde {
namespace {

/// The clock stands still within a frame, so a timed callback that armed itself again at once would never let the
/// pass end: a time counts only for timers that were armed before the pass.
bool IsDue(const Routine& timer, bool armedBeforePass) {
    if (timer.frame >= 1) return Clock::FrameCount() >= timer.frame;
    return armedBeforePass && timer.time > 0 && Clock::RealTime() >= timer.time;
}

/// The next target counts from the last one, not from now, so the period does not drift.
void Advance(Routine& timer) {
    if (!timer.loop) {
        timer.bDestroy = true;
    } else if (timer.frame >= 1) {
        timer.frame = WrappingAdd(timer.frame, RoundToInt(timer.delay));
    } else {
        timer.time += timer.delay;
    }
}

void Repeat(Routine& timer, float period) {
    timer.loop = true;
    timer.delay = period;
}

}  // namespace

CoroutineManager& CoroutineManager::Create(std::string_view name, bool dontDestroy) {
    Node& node = Node::Create(std::string(name));
    if (dontDestroy) node.KeepAcrossScenes();
    return node.Add<CoroutineManager>();
}

int CoroutineManager::Once(float second, Callback callback, LifeToken owner) {
    Routine& timer = Arm(std::move(callback), owner);
    timer.time = Clock::RealTime() + second;
    return timer.index;
}

int CoroutineManager::Loop(float second, Callback callback, LifeToken owner) {
    const int id = Once(second, std::move(callback), owner);
    Repeat(*timers.back(), second);
    return id;
}

int CoroutineManager::FrameOnce(int frame, Callback callback, LifeToken owner) {
    Routine& timer = Arm(std::move(callback), owner);
    timer.frame = WrappingAdd(Clock::FrameCount(), frame);
    return timer.index;
}

int CoroutineManager::FrameLoop(int frame, Callback callback, LifeToken owner) {
    const int id = FrameOnce(frame, std::move(callback), owner);
    Repeat(*timers.back(), static_cast<float>(frame));
    return id;
}

bool CoroutineManager::Clear(int index) {
    const auto found = std::ranges::find(timers, index, &Routine::index);
    if (found == timers.end()) return false;
    (*found)->bDestroy = true;
    return true;
}

void CoroutineManager::Tick() {
    const size_t countBeforePass = timers.size();
    // By index, because callbacks arm more timers, and those are looked at in this same pass.
    for (size_t i = 0; i < timers.size(); ++i) {
        Routine& timer = *timers[i];
        if (!timer.owner.Alive()) timer.bDestroy = true;
        if (timer.bDestroy || !IsDue(timer, i < countBeforePass)) continue;

        // Settled first, and called from outside the record: the callback may throw, or Exit and reuse the record.
        Advance(timer);
        const Callback callback = timer.loop ? timer.callback : std::move(timer.callback);
        if (callback) callback();
    }
    Sweep();
}

void CoroutineManager::Exit() {
    StopAllRoutines();
    for (Routine* timer : timers) timer->bDestroy = true;
    Sweep();
}

Routine& CoroutineManager::Arm(Callback callback, LifeToken owner) {
    Routine& timer = *AppContext::Pool().Alloc<Routine>();
    timer.callback = std::move(callback);
    timer.owner = owner;
    timer.index = AppContext::Id().Next();
    timers.push_back(&timer);
    return timer;
}

void CoroutineManager::Sweep() {
    for (size_t i = timers.size(); i-- > 0;) {
        Routine* timer = timers[i];
        if (!timer->bDestroy) continue;
        timers.erase(timers.begin() + i);
        AppContext::Pool().Release(timer);
    }
}

}  // namespace horde
