/// A routine: a coroutine that resumes on later frames. Start one with Component::StartRoutine.
///
///     Task Door::Swing(float seconds) {  // arguments by value: the caller's are gone after the first wait
///         co_await Seconds(seconds);
///         co_await Creak();              // another Task runs to its end; its exception passes up
///         while (!open) co_await NextFrame();
///     }
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Lifetime.h"

namespace horde {

/// Where a started routine stands and what it waits for. It resumes in the first later frame that meets both times.
struct RoutineWait {
    std::coroutine_handle<> innermost;
    double untilTime = 0;
    double untilRealTime = 0;
};

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().wait = caller.promise().wait;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Routines;
    explicit Task(Frame frame) : frame(frame) {}

    Frame frame;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Task::Frame frame) const;
};

/// Scaled time: stands still at time scale 0.
struct Seconds : std::suspend_always {
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Task::Frame frame) const;
    float seconds;
};

struct RealSeconds : std::suspend_always {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Task::Frame frame) const;
    float seconds;
};

/// Names a started routine. Safe to keep after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return lifetime && running.Alive() && owner.Alive(); }
    /// May be called from inside the routine: it then runs on to its next wait, and no further.
    void Stop() {
        if (IsRunning()) lifetime->End();
    }

private:
    friend class Routines;

    Lifetime* lifetime = nullptr;
    LifeToken running;
    LifeToken owner;
};

}  // namespace horde
