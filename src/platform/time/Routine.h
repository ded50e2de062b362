#pragma once
// Timed routines as C++20 coroutines. A routine is a member function of a behaviour that
// returns Routine, takes its arguments by value and waits with co_await:
//
//   Routine Foo::Blink(Ref<GameObject> obj) {
//       co_await WaitForSeconds(0.5f);   // game time
//       if (obj) obj->SetActive(false);
//   }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace pr {

using RoutineId = uint64_t;

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
// Resumes in the next frame.
struct NextFrame {};
// Resumes in the first frame in which the predicate holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};

struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, Frame, Until } kind = Kind::None;
    double until = 0;    // game or real time at which the wait is over
    uint64_t frame = 0;  // frame after which a NextFrame wait is over
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Destroys the coroutine frame, and with it the routine's locals.
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

}  // namespace pr
