#pragma once

// A routine is a coroutine that plays out over frames:
//
//     Routine Gate::OpenForAWhile() {
//         co_await SwingTo(95);    // another routine, to its end
//         co_await Seconds(4);
//     }
//
// `Component::Run` starts one. It runs to its first wait inside that call, resumes after the updates of later frames,
// and dies with its component. Its frame outlives the starting call: take parameters by value, scene objects as `Ref`,
// and never write one as a lambda with captures.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mt {

class RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Hands control back to the routine that awaited this one, if one did.
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        _handle.promise() = {caller.promise().running, caller};
        return _handle;
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine can wait for. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
};

Wait NextFrame();
/// Game time: the wait lasts while the game is paused.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// The condition is asked once a frame.
Wait Until(std::function<bool()> condition);

/// The scene's record of a started routine and of what it waits for.
class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine);

    /// Runs the routine to its next wait, if the last one is over.
    void Poll();
    void Stop() { _stopped = true; }
    bool IsOver() const { return _stopped || _routine._handle.done(); }

private:
    friend class Wait;

    Routine _routine;
    Routine::Handle _waiter;  ///< The innermost of the routines that await each other.
    std::function<bool()> _isWaitOver;
    int64_t _waitFrame = -1;
    bool _stopped = false;
};

/// Lets the starter of a routine or a delayed call stop it. Dropping the handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

}  // namespace mt
