#include "engine/services/ReviewServiceStandIn.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

class ReviewServiceStandInTest : public ::testing::Test {
 protected:
  // Calls made between frames are answered after the next full frame.
  void Frame() {
    engine.Frame(0.02);
    engine.Frame(0.02);
  }
  ReviewServiceStandIn& Store() {
    return dynamic_cast<ReviewServiceStandIn&>(ReviewService::Of(engine));
  }
  Engine engine;
};

TEST_F(ReviewServiceStandInTest, EachStepCompletesInALaterFrameNotInsideTheCall) {
  auto request = Store().RequestReviewFlow();
  EXPECT_FALSE(request->done);
  Frame();
  ASSERT_TRUE(request->Succeeded());
  EXPECT_FALSE(request->reviewInfo.empty());
  auto launch = Store().LaunchReviewFlow(request->reviewInfo);
  EXPECT_FALSE(launch->done);
  Frame();
  EXPECT_TRUE(launch->Succeeded());
  EXPECT_EQ(Store().RequestCount(), 1);
  ASSERT_EQ(Store().Launches().size(), 1u);
  EXPECT_EQ(Store().Launches()[0], request->reviewInfo);
}

TEST_F(ReviewServiceStandInTest, TheOutcomeOfEachStepCanBeSet) {
  Store().SetRequestError("store unavailable");
  auto request = Store().RequestReviewFlow();
  // Set after the request was made but before any frame, so a single Frame() settles both results.
  Store().SetLaunchError("quota");
  auto launch = Store().LaunchReviewFlow("info");
  Frame();
  EXPECT_TRUE(request->done);
  EXPECT_EQ(request->error, "store unavailable");
  EXPECT_TRUE(request->reviewInfo.empty());
  EXPECT_EQ(launch->error, "quota");
  EXPECT_FALSE(launch->Succeeded());
}

}  // namespace
}  // namespace engine
