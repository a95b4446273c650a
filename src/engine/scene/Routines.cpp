/*
 * Runs coroutines across frames: Start runs a task to its first wait, and Update resumes it once
 * that wait is over. The awaiters write through the promise's pointer into the started routine's
 * one RoutineWait, so Update reaches the innermost nested task directly.
 */
#include "engine/scene/Routines.h"

#include "engine/Clock.h"
#include "engine/core/Log.h"

namespace horde {

void NextFrame::await_suspend(Task::Frame frame) const {
    *frame.promise().wait = {.innermost = frame};
}

void Seconds::await_suspend(Task::Frame frame) const {
    *frame.promise().wait = {.innermost = frame, .untilTime = Clock::PreciseTime() + seconds};
}

void RealSeconds::await_suspend(Task::Frame frame) const {
    *frame.promise().wait = {.innermost = frame, .untilRealTime = Clock::PreciseRealTime() + seconds};
}

RoutineHandle Routines::Start(Task task, LifeToken owner) {
    Running& routine = running.emplace_back(std::move(task), owner);
    // Must be set before the first Resume, since the awaiters write through it. List elements keep
    // their address, so it stays valid.
    routine.task.frame.promise().wait = &routine.wait;
    routine.wait.innermost = routine.task.frame;
    Resume(routine);

    RoutineHandle handle;
    handle.lifetime = &routine.lifetime;
    handle.running = routine.token;
    handle.owner = owner;
    return handle;
}

void Routines::Update() {
    for (Running& routine : running) {
        // The frame check keeps a routine started during this loop from being resumed twice in one
        // frame.
        const bool due = routine.lastFrame < Clock::FrameCount() && Clock::PreciseTime() >= routine.wait.untilTime &&
                         Clock::PreciseRealTime() >= routine.wait.untilRealTime;
        if (due && routine.Alive()) Resume(routine);
    }
    // Only here, where no routine is executing, are their frames destroyed.
    running.remove_if([](const Running& routine) { return !routine.Alive(); });
}

void Routines::Resume(Running& routine) {
    routine.lastFrame = Clock::FrameCount();
    routine.wait.innermost.resume();
    if (!routine.task.frame.done()) return;
    // Ended first, so handles already report it as stopped when await_resume rethrows its failure.
    routine.lifetime.End();
    Guarded([&] { routine.task.await_resume(); }, [] { return "a routine"; });
}

}  // namespace horde
