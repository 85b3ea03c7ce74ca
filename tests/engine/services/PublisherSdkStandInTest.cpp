#include "engine/services/PublisherSdkStandIn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

class PublisherSdkStandInTest : public ::testing::Test {
 protected:
  PublisherSdkStandIn& Sdk() {
    return dynamic_cast<PublisherSdkStandIn&>(PublisherSdk::Of(engine));
  }
  // Calls made between frames are answered after the next full frame.
  void Frame() {
    // One frame may not be enough for a call made between frames, so two are run to be sure that a
    // full one has passed.
    engine.Frame(0.02);
    engine.Frame(0.02);
  }

  Engine engine;
};

TEST_F(PublisherSdkStandInTest, ReportsReadyOnceInALaterFrameNotInsideInitialize) {
  int calls = 0;
  Sdk().SetReadyListener([&] { ++calls; });
  Sdk().Initialize();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Sdk().IsReady());
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Sdk().IsReady());
  Sdk().Initialize();  // a second start reports nothing new
  Frame();
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(PublisherSdkStandInTest, KeepsNoticesInOrderAndRunsTheirActionsLater) {
  std::vector<std::string> ran;
  Sdk().Notify(PublisherNotice::LevelStarted, 3, [&] { ran.push_back("started"); });
  // An empty action is allowed: the notice is recorded, but nothing is run for it, so ran ends
  // with two entries for three notices.
  Sdk().Notify(PublisherNotice::LevelFailed, 3, {});
  Sdk().Notify(PublisherNotice::LevelRevived, 3, [&] { ran.push_back("revived"); });
  EXPECT_TRUE(ran.empty());
  ASSERT_EQ(Sdk().Notices().size(), 3u);
  EXPECT_EQ(Sdk().Notices()[1].notice, PublisherNotice::LevelFailed);
  EXPECT_EQ(Sdk().Notices()[1].level, 3);
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"started", "revived"}));
}

TEST_F(PublisherSdkStandInTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  LogCapture log(engine.log);
  bool later = false;
  // The throwing action is queued first, so the second can run only if the exception is caught for
  // each action separately.
  Sdk().Notify(PublisherNotice::LevelStarted, 1, [] { throw std::runtime_error("boom"); });
  Sdk().Notify(PublisherNotice::LevelCompleted, 1, [&] { later = true; });
  Frame();
  EXPECT_TRUE(later);
  EXPECT_TRUE(log.ContainsFragment("action of LevelStarted 1 threw: boom"));
}

TEST_F(PublisherSdkStandInTest, RemoteValuesAnswerOnlyTheTypeTheyHave) {
  storage_test::TempDir dir;
  std::ofstream(dir / "remote.json", std::ios::binary)
      << R"({"count": 4, "ratio": 0.5, "name": "blue", "on": true})";
  std::string error;
  ASSERT_TRUE(Sdk().LoadRemoteConfig(dir / "remote.json", error)) << error;
  EXPECT_EQ(Sdk().GetConfigInt("count", 9), 4);
  EXPECT_FLOAT_EQ(Sdk().GetConfigFloat("count", 9.0f), 4.0f);  // a whole number is a float too
  EXPECT_FLOAT_EQ(Sdk().GetConfigFloat("ratio", 9.0f), 0.5f);
  // 0.5 is not a whole number, so it is not cut to 0; the caller's default of 9 comes back
  // instead.
  EXPECT_EQ(Sdk().GetConfigInt("ratio", 9), 9);
  EXPECT_EQ(Sdk().GetConfigString("name", "x"), "blue");
  EXPECT_EQ(Sdk().GetConfigString("count", "x"), "x");
  EXPECT_TRUE(Sdk().GetConfigBool("on", false));
  EXPECT_FALSE(Sdk().GetConfigBool("missing", false));
}

TEST_F(PublisherSdkStandInTest, ADamagedConfigurationIsRefusedAndTheOldValuesStay) {
  Sdk().SetConfigValue("count", std::int64_t{4});
  storage_test::TempDir dir;
  // Three kinds of damage: text cut short, a value of a type that is not supported, and a document
  // that is no object. The old value 4 must outlast each.
  for (const char* text : {"{\"count\": ", R"({"count": [1]})", "3"}) {
    SCOPED_TRACE(text);
    std::ofstream(dir / "remote.json", std::ios::binary | std::ios::trunc) << text;
    std::string error;
    EXPECT_FALSE(Sdk().LoadRemoteConfig(dir / "remote.json", error));
    EXPECT_NE(error.find("remote.json"), std::string::npos) << error;
    EXPECT_EQ(Sdk().GetConfigInt("count", 9), 4);
  }
}

}  // namespace
}  // namespace engine
