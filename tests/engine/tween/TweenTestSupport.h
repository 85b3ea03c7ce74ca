#pragma once
// A small engine with one node to animate, and frame helpers, shared by the
// tween, routine and action tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenEngine.h"
#include "support/StandardTestEngine.h"

namespace tweentest {

// Frames that never divide a tween's duration evenly.
inline constexpr double kUneven[] = {0.016, 0.031, 0.047, 0.0123, 0.029, 0.0071, 0.041};

// Names parameterised cases after their `name` field.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& c) const {
    return c.param.name;
  }
};

class TweenFixture : public ::testing::Test {
 protected:
  testsupport::StandardTestEngine engine;
  engine::TweenEngine& tweens = engine.Service<engine::TweenEngine>();
  engine::Node* node = engine.GetScene().CreateRoot("Target");

  void Frames(std::initializer_list<double> deltas) {
    for (double d : deltas) engine.Frame(d);
  }
  void Frames(int count, double delta) {
    for (int i = 0; i < count; ++i) engine.Frame(delta);
  }
  // Runs uneven frames until at least `seconds` have passed.
  void RunUneven(double seconds) {
    double total = 0.0;
    for (std::size_t i = 0; total < seconds; ++i) {
      const double d = kUneven[i % std::size(kUneven)];
      engine.Frame(d);
      total += d;
    }
  }
};

}  // namespace tweentest
