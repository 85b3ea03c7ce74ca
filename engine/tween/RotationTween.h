#pragma once
// A turn the shortest way: spherical interpolation from the rotation at the
// start to the rotation of the given Euler angles (world or local, through a
// getter and setter). With a relative setting the angles are turned on top of
// the start rotation; incremental loops keep turning by the same amount.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class RotationTween final : public TweenCore {
 public:
  RotationTween(std::function<Quat()> getter, std::function<void(Quat)> setter, Vec3 endEuler,
                float duration);

 protected:
  void Capture() override;
  void Apply(std::int64_t increments, float eased) override;

 private:
  std::function<Quat()> getter_;
  std::function<void(Quat)> setter_;
  Vec3 endEuler_;
  Quat start_ = QuatIdentity();
  Quat finish_ = QuatIdentity();
};

}  // namespace engine
