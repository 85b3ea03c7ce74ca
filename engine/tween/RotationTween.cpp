/*
 * Capture fixes both end rotations; Apply blends between them while increments is zero and
 * otherwise repeats the turn from start to finish.
 */
#include "engine/tween/RotationTween.h"

#include <utility>

namespace engine {

RotationTween::RotationTween(std::function<Quat()> getter, std::function<void(Quat)> setter,
                             Vec3 endEuler, float duration)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      endEuler_(endEuler) {}

void RotationTween::Capture() {
  start_ = getter_ ? getter_() : QuatIdentity();
  const Quat turn = QuatFromEuler(endEuler_);
  // Multiplying on the right makes a relative turn go about the start rotation's own axes.
  finish_ = settings.relative ? glm::normalize(start_ * turn) : turn;
}

void RotationTween::Apply(std::int64_t increments, float eased) {
  if (!setter_) return;
  // Both ends are set directly, so they carry no slerp rounding.
  if (increments == 0 && eased == 0.0f) {
    setter_(start_);
    return;
  }
  if (increments == 0 && eased == 1.0f) {
    setter_(finish_);
    return;
  }
  if (increments == 0) {
    setter_(glm::slerp(start_, finish_, eased));
    return;
  }
  // Whole turns already made, then the part of this one.
  Quat step = glm::inverse(start_) * finish_;
  // q and -q are the same rotation; a non-negative w picks the turn of at most 180 degrees.
  if (step.w < 0.0f) step = -step;
  const float angle = glm::angle(step);
  const Vec3 axis = angle > 1e-6f ? glm::axis(step) : Vec3(0, 1, 0);
  // With a step of 90 degrees, 2 increments and eased 0.5 give 225 degrees from the start.
  setter_(glm::normalize(start_ *
                         glm::angleAxis(angle * (static_cast<float>(increments) + eased), axis)));
}

}  // namespace engine
