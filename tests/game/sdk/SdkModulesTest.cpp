/*
 * Exercises the publisher SDK layer from the outside: which module the factory makes for each
 * setting, what the log-only modules write, how the module behind MD holds back until its SDK is
 * ready, and what the advert modules do with a reward. Results are read from captured log text,
 * callback counters and the notices the test publisher recorded. SDKManager, MeridianCtr and
 * SDKFactory are singletons, so the fixture resets them on both sides of a test. With MD,
 * readiness and callbacks arrive on later engine frames, so the order of Init, Frame and the
 * checks matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/PublisherSdkStandIn.h"
#include "game/sdk/DevelopADMoudle.h"
#include "game/sdk/DevelopMoudle.h"
#include "game/sdk/MaxMoudle.h"
#include "game/sdk/MeridianCtr.h"
#include "game/sdk/MeridianModule.h"
#include "game/sdk/OspreyModule.h"
#include "game/sdk/SDKFactory.h"
#include "game/sdk/SDKManager.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

class SdkModulesTest : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built and the destructor body before they go,
  // so both resets happen while the engine is alive.
  SdkModulesTest() { Reset(); }
  ~SdkModulesTest() override { Reset(); }
  static void Reset() {
    SDKManager::Reset();
    MeridianCtr::Reset();
    SDKFactory::Reset();
  }
  engine::PublisherSdkStandIn& Publisher() {
    // A cast to a reference throws std::bad_cast if another service is installed, so a wrong setup
    // fails here instead of passing on a null pointer.
    return dynamic_cast<engine::PublisherSdkStandIn&>(engine::PublisherSdk::Of(engine));
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
  }

  // Must stay above log, which is built from engine.log and has to be destroyed before the engine.
  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
};

TEST_F(SdkModulesTest, TheFactoryFallsBackToTheDevelopModules) {
  const SDKFactory& factory = SDKFactory::Instance();
  // The values are cast to the enum unchecked: 1 and 2 pick a named module, while 3 and -1 must
  // end at DevelopMoudle just as 0 does.
  const struct {
    int analytics;
    const char* expected;
  } analytics[] = {{0, "DevelopMoudle"},
                   {1, "MeridianModule"},
                   {2, "OspreyModule"},
                   {3, "DevelopMoudle"},
                   {-1, "DevelopMoudle"}};
  for (const auto& c : analytics) {
    SCOPED_TRACE(c.analytics);
    auto module = factory.CreateDataAnalytics(static_cast<DataAnalyticsSDK>(c.analytics));
    // A null module or an unexpected type fails all three casts and gives "?", so the mismatch
    // shows up as readable text instead of a crash.
    const std::string name = dynamic_cast<MeridianModule*>(module.get())  ? "MeridianModule"
                             : dynamic_cast<OspreyModule*>(module.get())  ? "OspreyModule"
                             : dynamic_cast<DevelopMoudle*>(module.get()) ? "DevelopMoudle"
                                                                          : "?";
    EXPECT_EQ(name, c.expected);
  }
  for (int ad : {0, 1, 2}) {
    SCOPED_TRACE(ad);
    auto module = factory.CreateAD(static_cast<ADSDK>(ad));
    // Only 1 may give MaxMoudle; for 0 and 2 the check merely rules that type out.
    EXPECT_EQ(dynamic_cast<MaxMoudle*>(module.get()) != nullptr, ad == 1);
  }
  EXPECT_NE(factory.CreateAD(ADSDK::None), factory.CreateAD(ADSDK::None));  // new each call
}

TEST_F(SdkModulesTest, TheLogOnlyModulesSpellTheirCallsAsThePublisherExpects) {
  DevelopMoudle develop;
  OspreyModule osprey;
  int actions = 0;
  develop.NotifyLevelStarted(12, [&] { ++actions; });
  develop.GetConfigValue("ratio", 1.5f);
  // The argument type selects the overload. The explicit std::string matters, because a bare
  // literal converts to bool in preference to std::string and could take the wrong one.
  develop.GetConfigValue("name", std::string("blue"));
  develop.GetConfigValue("on", true);
  osprey.NotifyLevelRevived(7, [&] { ++actions; });
  osprey.GetConfigValue("count", 3);
  osprey.GetConfigValue("on", false);
  // The whole log is compared in order, so an extra or missing line fails too. The prefixes differ
  // by overload, NotifyLevelRevived is logged as LevelRestart, and booleans appear as True and
  // False.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "开发者模式:NotifyLevelStarted12",
                         "开发者模式:GetConfigValue:ratio:1.5",
                         "DevelopMrdMoudle:GetConfigValue:name:blue",
                         "DevelopMrdMoudle: GetConfigValue:on:True",
                         "OspreyModule:LevelRestart7",
                         "OspreyModule:GetConfigValue:count:3",
                         "OspreyModule: GetConfigValue:on:False",
                     }));
  // Both actions have run without a single engine frame, so the log-only modules call them
  // directly.
  EXPECT_EQ(actions, 2);
}

TEST_F(SdkModulesTest, TheRealModuleDropsCallsUntilTheSdkIsReady) {
  SDKManager& sdk = SDKManager::Instance();
  int ready = 0;
  int actions = 0;
  sdk.Init(DataAnalyticsSDK::MD, ADSDK::None, [&] { ++ready; });
  EXPECT_EQ(ready, 0);
  // A call made before the SDK is ready is logged as an error and discarded rather than queued,
  // along with its action.
  sdk.DataAnalytics().NotifyLevelStarted(3, [&] { ++actions; });
  EXPECT_TRUE(
      log.Contains("Meridian未初始化，调用失败：NotifyLevelStarted:3", engine::LogLevel::Error));
  // Before the SDK is ready the caller's default of 4 comes back.
  EXPECT_EQ(sdk.DataAnalytics().GetConfigValue("count", 4), 4);
  EXPECT_TRUE(
      log.Contains("Meridian未初始化，调用失败：GetConfigValuecount4", engine::LogLevel::Error));
  EXPECT_TRUE(Publisher().Notices().empty());

  // Init only starts the work; two frames are enough for the ready callback to run.
  engine.Frame(0.02);
  engine.Frame(0.02);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(MeridianCtr::Instance().isCanMrd());
  // Differs from the default of 4 used below, so a result of 9 can only come from the publisher.
  Publisher().SetConfigValue("count", std::int64_t{9});
  sdk.DataAnalytics().NotifyLevelRevived(3, [&] { ++actions; });
  EXPECT_TRUE(log.Contains(" Meridian.Api.NotifyLevelRevived3"));
  EXPECT_EQ(sdk.DataAnalytics().GetConfigValue("count", 4), 9);
  EXPECT_TRUE(log.Contains("Meridian.Api.GetConfigValuecount4"));
  // A fatal check, since the next line indexes the list. A size of one also shows that the earlier
  // NotifyLevelStarted did not reach the publisher late.
  ASSERT_EQ(Publisher().Notices().size(), 1u);
  EXPECT_EQ(Publisher().Notices()[0].notice, engine::PublisherNotice::LevelRevived);
  engine.Frame(0.02);
  engine.Frame(0.02);
  EXPECT_EQ(actions, 1);  // the dropped call's action never ran
}

TEST_F(SdkModulesTest, TheAdvertModulesGrantRewardsAtOnceOrSayNoneIsReady) {
  DevelopADMoudle develop;
  MaxMoudle placeholder;
  int rewards = 0;
  EXPECT_TRUE(develop.IsRewardedAdReady());
  develop.ShowRewardVideo_CallBack([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(develop.IsInterstitialReady());
  // No advert network behind the placeholder: no rewarded video, and a reward never comes.
  EXPECT_FALSE(placeholder.IsRewardedAdReady());
  placeholder.ShowRewardVideo_CallBack([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
}

TEST_F(SdkModulesTest, ModulesAskedForBeforeInitAreDevelopOnesWithAnErrorLine) {
  SDKManager& sdk = SDKManager::Instance();
  // Neither accessor needs Init first: analytics logs an error and then behaves as DevelopMoudle,
  // and AD() reports a rewarded video ready, as DevelopADMoudle does.
  sdk.DataAnalytics().NotifyLevelStarted(1);
  EXPECT_TRUE(log.ContainsFragment("asked for before SDKManager.Init"));
  EXPECT_TRUE(log.Contains("开发者模式:NotifyLevelStarted1"));
  EXPECT_TRUE(sdk.AD().IsRewardedAdReady());
}

}  // namespace
}  // namespace game
