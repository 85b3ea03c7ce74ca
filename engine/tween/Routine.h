#pragma once
// A routine: a function that runs across frames, written as a C++20
// coroutine. Declare it returning Routine, wait with co_await (see Wait), and
// hand it to StartRoutine with the component it works for:
//
//   Routine Blink(float every) {
//     for (;;) {
//       icon->SetActive(!icon->ActiveSelf());
//       co_await Wait::Seconds(every);
//     }
//   }
//   ...
//   StartRoutine(*this, Blink(0.5f));
//
// A Routine object only carries the suspended body until StartRoutine takes it;
// destroying one that was never started frees it without running any of it.
// Parameters are copied into the routine's frame: pass values, not references
// to locals, and do not make routines of capturing lambdas (their captures do
// not live in the frame).

#include <coroutine>
#include <exception>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/Wait.h"

namespace engine {

class Routine {
 public:
  /// The coroutine protocol; routines may only co_await a Wait or a TweenHandle.
  class promise_type {
   public:
    Routine get_return_object() noexcept {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }
    Wait await_transform(Wait wait) const { return wait; }
    Wait await_transform(const TweenHandle& tween) const { return Wait::ForCompletion(tween); }

    /// Stores what the routine now waits for.
    void SetWait(const Wait& wait) {
      wait_ = wait;
      wait_.MarkSuspended();
    }
    /// What the routine waits for.
    const Wait& PendingWait() const { return wait_; }
    /// The exception that ended the body, if any.
    std::exception_ptr Error() const { return error_; }

   private:
    Wait wait_ = Wait::NextFrame();
    std::exception_ptr error_;
  };

  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(other.frame_) { other.frame_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Whether the routine still carries a body to run.
  bool Valid() const { return static_cast<bool>(frame_); }
  /// Hands the body over (to the routine runner).
  Frame Release() {
    Frame f = frame_;
    frame_ = {};
    return f;
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

}  // namespace engine
