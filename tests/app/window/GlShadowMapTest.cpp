#include "app/gl/GlShadowMap.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Bounds;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// A table far wider than the view, as in the main scene, and a camera looking
// straight down at a 6 x 10 patch of it.
const Bounds kTable{Vec3(-20.0f, -0.2f, -30.0f), Vec3(20.0f, 1.0f, 30.0f)};

Mat4 TopDownView(float x, float z) {
  const Mat4 view = glm::lookAt(Vec3(x, 20.0f, z), Vec3(x, 0.0f, z), Vec3(0, 0, 1));
  return glm::ortho(-3.0f, 3.0f, -5.0f, 5.0f, 1.0f, 40.0f) * view;
}

TEST(GlShadowMapTest, TheMapCoversWhatTheCamerasSeePlusAMargin) {
  const Bounds clipped = app::GlShadowMap::ClipToViews(kTable, {TopDownView(0.0f, 0.0f)}, 2.0f);
  EXPECT_NEAR(clipped.min.x, -5.0f, 1e-3f);
  EXPECT_NEAR(clipped.max.x, 5.0f, 1e-3f);
  EXPECT_NEAR(clipped.min.z, -7.0f, 1e-3f);
  EXPECT_NEAR(clipped.max.z, 7.0f, 1e-3f);
  EXPECT_FLOAT_EQ(clipped.min.y, kTable.min.y) << "everything under the camera, top to bottom";
  EXPECT_FLOAT_EQ(clipped.max.y, kTable.max.y);

  // Two views: the map covers both.
  const Bounds both = app::GlShadowMap::ClipToViews(
      kTable, {TopDownView(-10.0f, 0.0f), TopDownView(10.0f, 0.0f)}, 0.0f);
  EXPECT_NEAR(both.min.x, -13.0f, 1e-3f);
  EXPECT_NEAR(both.max.x, 13.0f, 1e-3f);
}

TEST(GlShadowMapTest, WithoutAViewOnTheSceneTheWholeSceneIsCovered) {
  const Bounds none = app::GlShadowMap::ClipToViews(kTable, {}, 2.0f);
  EXPECT_EQ(none.min, kTable.min);
  EXPECT_EQ(none.max, kTable.max);
  const Bounds missed = app::GlShadowMap::ClipToViews(kTable, {TopDownView(500.0f, 0.0f)}, 2.0f);
  EXPECT_EQ(missed.min, kTable.min) << "a camera looking elsewhere does not shrink the map";
  EXPECT_EQ(missed.max, kTable.max);
}

TEST(GlShadowMapTest, TheSunsViewFitsTheBoxTightly) {
  const Bounds box{Vec3(-5.0f, -0.2f, -7.0f), Vec3(5.0f, 1.0f, 7.0f)};
  const Vec3 towardLight = glm::normalize(Vec3(-0.4f, 1.0f, 0.3f));
  const Mat4 light = app::GlShadowMap::FitLight(box, towardLight);
  Vec3 low(1e9f), high(-1e9f);
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                      (i & 4) ? box.max.z : box.min.z);
    const Vec4 clip = light * Vec4(corner, 1.0f);
    const Vec3 ndc = Vec3(clip) / clip.w;
    low = glm::min(low, ndc);
    high = glm::max(high, ndc);
  }
  // Every corner is inside the map, and the box reaches nearly to each side:
  // no texels are spent outside it.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(low[axis], -1.0f) << axis;
    EXPECT_LE(high[axis], 1.0f) << axis;
    EXPECT_LT(low[axis], -0.95f) << axis;
    EXPECT_GT(high[axis], 0.95f) << axis;
  }
}

}  // namespace
