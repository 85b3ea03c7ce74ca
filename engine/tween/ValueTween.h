#pragma once
// A tween of one plain value (float, Vec2, Vec3 or Color) read through a getter
// when it starts and written through a setter every advance. Node positions,
// scales and plain Euler rotations are value tweens whose getter and setter
// reach the node through a weak handle. The getter and setter are kept as the
// callables they are, not wrapped: a wrapper would take its own heap block for
// a captured handle, once per tween started.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T, class Getter = std::function<T()>, class Setter = std::function<void(T)>>
class ValueTween final : public TweenCore {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Vec4>,
                "tweened values are float, Vec2, Vec3 or Color");

 public:
  ValueTween(Getter getter, Setter setter, T end, float duration)
      : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Capture() override {
    start_ = Present(getter_) ? getter_() : T{};
    finish_ = settings.relative ? start_ + end_ : end_;
  }

  void Apply(std::int64_t increments, float eased) override {
    if (!Present(setter_)) return;
    if (increments == 0 && eased == 0.0f) {
      setter_(start_);
    } else if (increments == 0 && eased == 1.0f) {
      setter_(finish_);
    } else {
      setter_(start_ + (finish_ - start_) * (static_cast<float>(increments) + eased));
    }
  }

 private:
  // An empty std::function does nothing; a lambda is always there.
  template <class F>
  static bool Present(const F& f) {
    if constexpr (requires { f == nullptr; })
      return f != nullptr;
    else
      return true;
  }

  Getter getter_;
  Setter setter_;
  T end_;
  T start_{};
  T finish_{};
};

}  // namespace engine
