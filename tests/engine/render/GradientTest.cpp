#include <gtest/gtest.h>

#include "engine/render/Gradient.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

TEST(Gradient, BlendsColoursAndAlphaApart) {
  Gradient g;
  // Keys out of order, as a file may give them; alpha fades whatever the colours' own alpha.
  g.SetKeys({{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 0.2f), 0.0f}},
            {{1.0f, 0.0f}, {0.0f, 1.0f}});
  EXPECT_EQ(g.Evaluate(0.0f), Color(1, 0, 0, 1));
  EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.75f));
  EXPECT_EQ(g.Evaluate(1.0f), Color(0, 0, 1, 0));
  EXPECT_EQ(g.Evaluate(7.0f), g.Evaluate(1.0f)) << "times are clamped to 0..1";

  g.mode = GradientMode::Fixed;
  EXPECT_EQ(g.Evaluate(0.75f), Color(1, 0, 0, 1)) << "a fixed ramp holds each key until the next";
}

}  // namespace
