/*
 * Drives StoreReviewManager through its stored count of chances and the request and launch steps
 * behind the prompt. An OpenReview call either raises the count or, once the count has reached the
 * limit, stores the done flag and starts a flow that needs engine frames to finish. The flag is
 * stored before the store answers, which is why a failed step still leaves the prompt done.
 */
#include "game/sdk/StoreReviewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ReviewServiceStandIn.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

class StoreReviewManagerTest : public ::testing::Test {
 protected:
  StoreReviewManagerTest() {
    auto node = engine::Node::CreateDetached("Review");
    // The pointer is taken before the node is moved into the scene; the move hands over ownership
    // only, so it stays valid while the scene keeps the node.
    manager = node->AddComponent<StoreReviewManager>();
    engine.GetScene().AddRoot(std::move(node));
  }
  engine::ReviewServiceStandIn& Store() {
    return dynamic_cast<engine::ReviewServiceStandIn&>(engine::ReviewService::Of(engine));
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
  }

  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
  StoreReviewManager* manager = nullptr;
};

TEST_F(StoreReviewManagerTest, NineChancesStartThePromptOnceAndThenItStaysQuiet) {
  // The logged count is the value after the increment, so win 1 logs 1 and win 8 logs 8.
  for (int win = 1; win <= 8; ++win) {
    SCOPED_TRACE(win);
    log.Clear();
    manager->OpenReview();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"CheckShowReview:0",
                                                 "CheckLevelCount:" + std::to_string(win)}));
  }
  log.Clear();
  // The ninth call finds the count at 8 and starts the prompt without raising it, so the stored
  // count still reads 8 at the end.
  manager->OpenReview();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"CheckShowReview:0", "展示应用评价"}));
  EXPECT_EQ(DataStorage::GetInt(NameCode::ShowAppReview, 0), 1);
  Frames(6);
  EXPECT_EQ(Store().RequestCount(), 1);
  EXPECT_EQ(Store().Launches().size(), 1u);
  EXPECT_TRUE(log.Contains("open review over !"));

  log.Clear();
  manager->OpenReview();
  // With the flag at 1 the call returns before even its first log line.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(DataStorage::GetInt(NameCode::ShowAppReviewLevelCount, 0), 8);
}

TEST_F(StoreReviewManagerTest, WithNoChancesToWaitTheFirstOneStartsThePrompt) {
  // A count of 0 already meets a limit of 0, so the prompt starts and the count is never raised.
  manager->maxLevelCount = 0;
  manager->OpenReview();
  EXPECT_TRUE(log.Contains("展示应用评价"));
  EXPECT_EQ(DataStorage::GetInt(NameCode::ShowAppReviewLevelCount, 0), 0);
}

TEST_F(StoreReviewManagerTest, AFailedStepEndsTheFlowSilentlyAndThePromptStaysDone) {
  // A failed request stops the flow before any launch, while a failed launch is still recorded as
  // one.
  const struct {
    bool requestFails;
    int launches;
  } cases[] = {{true, 0}, {false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requestFails);
    // Puts storage back to just before the ninth chance; without this the flag left by the first
    // case would silence the second.
    DataStorage::SaveInt(NameCode::ShowAppReview, 0);
    DataStorage::SaveInt(NameCode::ShowAppReviewLevelCount, 8);
    const auto launchesBefore = Store().Launches().size();
    Store().SetRequestError(c.requestFails ? std::optional<std::string>("store down")
                                           : std::nullopt);
    Store().SetLaunchError(c.requestFails ? std::nullopt : std::optional<std::string>("quota"));
    log.Clear();
    manager->OpenReview();
    Frames(6);
    EXPECT_EQ(static_cast<int>(Store().Launches().size() - launchesBefore), c.launches);
    EXPECT_FALSE(log.Contains("open review over !"));
    EXPECT_EQ(DataStorage::GetInt(NameCode::ShowAppReview, 0), 1);
  }
}

}  // namespace
}  // namespace game
