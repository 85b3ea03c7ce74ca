/*
 * Exercises the coin balance from end to end: the value in memory, the counter text, the stored
 * preference, the bus events and the flights that pay coins in. Tests on the fixture call Place()
 * first, which builds the manager and runs the frame that starts it; the event record already
 * holds the start-up events by then, so tests that look at later ones clear it. The restart tests
 * do without the fixture, because they have to put a file or a stored value in place before the
 * manager starts.
 */
#include "game/coins/CoinManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/storage/TempDir.h"
#include "CoinFlightFixture.h"
#include "engine/events/EventBus.h"
#include "engine/storage/PrefsStore.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinModel.h"
#include "game/common/LPoolManager.h"
#include "game/common/NameCode.h"
#include "game/core/UpdateAllUIEvent.h"
#include "game/core/UpdateMoney.h"
#include "game/ui/PlayerSettings.h"

namespace game {
namespace {

using engine::Vec3;

// The coin manager wired to a flight panel, a counter and an icon, with a
// record of what goes out on the bus.
class CoinManagerTest : public ::testing::Test, protected coinflight::CoinFlightFixture {
 protected:
  // Subscribing here, before Place() makes the manager, puts the start-up events on record too.
  // Both handlers write to the same list, so the order between the two kinds of event can be
  // checked.
  CoinManagerTest() {
    auto& bus = engine::EventBus::Current();
    bus.Register<game::UpdateMoney>(
        [this](game::UpdateMoney& e) { events.push_back("UpdateMoney " + Number(e.count)); });
    bus.Register<UpdateAllUIEvent>([this](UpdateAllUIEvent&) { events.push_back("UpdateAllUI"); });
  }

  // std::to_string prints six decimals, so trailing zeros go first and then a bare point: 12.5
  // becomes "12.500000" and then "12.5". The point stops the trimming, which is why 1000 keeps its
  // own zeros.
  static std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  // Wires the references while the node is still detached, so that they are set when the manager
  // starts in the frame below. The scene takes ownership of the node; manager and text merely
  // point into the scene.
  CoinManager& Place() {
    auto node = engine::Node::CreateDetached("CoinManager");
    manager = node->AddComponent<CoinManager>();
    manager->coinTweenPanel = panel;
    manager->coinImage = icon;
    manager->coinStartPos = panel->bezierControlPoint.Get();
    engine::Node* counter = icon->CreateChild("Count");
    text = counter->AddComponent<engine::Text>();
    manager->coinCountText = text;
    engine.GetScene().AddRoot(std::move(node));
    engine.Frame(0.02);  // Start
    return *manager;
  }

  CoinManager* manager = nullptr;
  engine::Text* text = nullptr;
  std::vector<std::string> events;
};

// Start-up announces the balance and refreshes the interface even though nothing was stored and
// the value did not change from zero.
TEST_F(CoinManagerTest, AFreshInstallShowsZeroAndTheCounterIsRightFromTheFirstFrame) {
  CoinManager& coins = Place();
  EXPECT_EQ(coins.Coin(), 0.0f);
  EXPECT_EQ(text->text, "0");
  EXPECT_EQ(events, (std::vector<std::string>{"UpdateMoney 0", "UpdateAllUI"}));
}

// The suffix starts at exactly 1000, and at most two decimals remain: 1234 is 1.234 thousand and
// shows as "1.23K".
TEST_F(CoinManagerTest, TheCounterUsesTheShortThousandsForm) {
  CoinManager& coins = Place();
  const std::pair<float, const char*> cases[] = {
      {999.0f, "999"}, {1000.0f, "1K"}, {1234.0f, "1.23K"}, {1500.0f, "1.5K"}, {12.5f, "12.5"}};
  for (const auto& [value, shown] : cases) {
    SCOPED_TRACE(shown);
    coins.Coin(value);
    EXPECT_EQ(text->text, shown);
  }
}

// A real change sends UpdateMoney on both sides of the interface refresh, while setting the same
// value again sends it once and does nothing else.
TEST_F(CoinManagerTest, AChangeSavesRefreshesAndAnnouncesInOrderAndAnUnchangedValueOnlyAnnounces) {
  CoinManager& coins = Place();
  events.clear();
  coins.AddCoin(12.5f);
  // The default of -1 can't be mistaken for a stored balance, so a missing key would fail here.
  EXPECT_EQ(engine::PrefsStore::Current().GetFloat(NameCode::TotalMoney, -1.0f), 12.5f);
  EXPECT_EQ(events,
            (std::vector<std::string>{"UpdateMoney 12.5", "UpdateAllUI", "UpdateMoney 12.5"}));

  events.clear();
  // The marker text would be overwritten by a refresh, so finding it intact proves that the
  // counter was left alone.
  text->text = "untouched";
  coins.Coin(12.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"UpdateMoney 12.5"}));
  EXPECT_EQ(text->text, "untouched");

  coins.AddCoin(-20.0f);  // spending is never refused here
  EXPECT_EQ(coins.Coin(), -7.5f);
}

TEST_F(CoinManagerTest, KeyQAddsAThousandAndPriceButtonsHearOfItAtOnce) {
  CoinManager& coins = Place();
  events.clear();
  // The key is down for one frame and up for the next, and the total of exactly 1000 shows that
  // one press counts once.
  engine.input.SetKeyState(engine::KeyCode::Q, true);
  engine.Frame(0.02);
  engine.input.SetKeyState(engine::KeyCode::Q, false);
  engine.Frame(0.02);
  EXPECT_EQ(coins.Coin(), 1000.0f);
  EXPECT_EQ(events.back(), "UpdateMoney 1000");
  EXPECT_EQ(text->text, "1K");
}

TEST_F(CoinManagerTest, ARewardFlightCreditsExactlyItsAmountAsThePicturesLand) {
  CoinManager& coins = Place();
  int done = 0;
  // The callback reads the balance itself, so it fails if it runs before the last of the 45 coins
  // has been credited.
  coins.ShowCoins(45, [&] {
    ++done;
    EXPECT_EQ(manager->Coin(), 45.0f) << "the last coin is in when the callback runs";
  });
  EXPECT_EQ(coins.Coin(), 0.0f);
  // At 0.6 s the flight is under way: some coins have landed and others have not, so the balance
  // must lie strictly between 0 and 45.
  RunFor(0.6);
  EXPECT_GT(coins.Coin(), 0.0f);
  EXPECT_LT(coins.Coin(), 45.0f);
  RunFor(1.0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(coins.Coin(), 45.0f);
  EXPECT_EQ(text->text, "45");

  // A single coin is worth one, taking 45 to 46, and it may be sent without a callback.
  coins.ShowSingleCoin(nullptr);
  RunFor(1.0);
  EXPECT_EQ(coins.Coin(), 46.0f);
}

// Reduced motion shortens a reward flight: measured in frames of 10 ms until it has landed.
TEST_F(CoinManagerTest, ReducedMotionLandsARewardFlightInLessThanHalfTheTime) {
  CoinManager& coins = Place();
  auto framesToLand = [&] {
    bool landed = false;
    coins.ShowCoins(20, [&] { landed = true; });
    int frames = 0;
    // The cap of 1000 frames, 10 s of game time, turns a flight that never lands into a failed
    // comparison instead of a hang.
    while (!landed && frames < 1000) {
      engine.Frame(0.01);
      ++frames;
    }
    return frames;
  };
  const int full = framesToLand();
  PlayerSettings::SetReducedMotion(true);
  const int reduced = framesToLand();
  RecordProperty("framesAtFullMotion", full);
  RecordProperty("framesReduced", reduced);
  EXPECT_LT(reduced * 2, full) << full << " frames at full motion, " << reduced << " reduced";
  // Zero frames would mean that the callback ran inside ShowCoins, with no flight at all.
  EXPECT_GT(reduced, 0);
  EXPECT_EQ(coins.Coin(), 40.0f) << "both flights credit all their coins";
}

// The second request comes 0.14 s into the punch. Had it begun a new punch from the enlarged
// scale, the icon would not be back at exactly its starting scale at the end.
TEST_F(CoinManagerTest, TheIconPunchGrowsAndComesBackAndIgnoresARequestWhileItMoves) {
  CoinManager& coins = Place();
  const Vec3 start = icon->LocalScale();
  coins.MoneyIconChangeScale();
  RunFor(0.14);
  coins.MoneyIconChangeScale();  // ignored: already punching
  RunFor(0.02);
  EXPECT_GT(icon->LocalScale().y, start.y + 0.3f);
  RunFor(0.2);
  EXPECT_EQ(icon->LocalScale(), start);
}

TEST_F(CoinManagerTest, PooledMoneyPickupsCreditThePriceForEachImageAndGiveThemBack) {
  auto prefabs = engine::Node::CreateDetached("Prefabs");
  engine::Node* money = prefabs->CreateChild(NameCode::PoolUIMoney);
  engine::RectTransform::Require(*money);
  auto poolNode = engine::Node::CreateDetached("Pools");
  Pool pool;
  // Two is fewer than the three and four pictures asked for below, so the pickups also cover
  // demand beyond the pool's set size.
  pool.size = 2;
  pool.templateNode = money;
  poolNode->AddComponent<LPoolManager>()->pools = {pool};
  engine.GetScene().AddRoot(std::move(poolNode));
  CoinManager& coins = Place();
  engine::Node* from = engine.GetScene().CreateRoot("Chest");

  // Three pictures at a price of 2 credit 6. The chest is already scaled to zero before any frame
  // runs, so the routine's first step happens inside StartRoutine.
  engine::StartRoutine(coins, coins.PickMoney(from, 3, true, 2));
  EXPECT_EQ(from->LocalScale(), Vec3(0.0f)) << "hidden at once";
  RunFor(1.2);
  EXPECT_EQ(coins.Coin(), 6.0f);
  engine::StartRoutine(coins, coins.PickMoreMoney(from, 4, 5));
  // Four and not seven: the list holds this batch alone, and it is filled before a frame has
  // passed. Four pictures at 5 add 20 to the earlier 6.
  EXPECT_EQ(coins.coinList.size(), 4u);
  RunFor(1.0);
  EXPECT_EQ(coins.Coin(), 26.0f);
  for (const auto& image : coins.coinList) EXPECT_FALSE(image->ActiveSelf());
}

TEST(CoinBalanceRestartTest, TheBalanceSurvivesARestartOnTheSamePrefsFile) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  // Each round has its own engine and store, destroyed at the end of the round, so the second can
  // know the 12.5 only from the file.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    testsupport::StandardTestEngine engine;
    engine.AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(path));
    CoinManager* coins = engine.GetScene().CreateRoot("Coins")->AddComponent<CoinManager>();
    engine.Frame(0.02);
    if (run == 0) {
      EXPECT_EQ(coins->Coin(), 0.0f);
      coins->AddCoin(12.5f);
    } else {
      EXPECT_EQ(coins->Coin(), 12.5f);
    }
  }
}

// A second copy of the game on the same file earns and spends meanwhile: each
// copy's changes reach the file as what they add, so nothing either earned is lost,
// while each copy's balance in memory stays its own.
TEST(CoinBalanceRestartTest, TwoCopiesOnOneFileKeepEachOthersEarnings) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  testsupport::StandardTestEngine first;
  first.AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(path));
  engine::PrefsStore::Current().SetFloat(NameCode::TotalMoney, 100.0f);
  CoinManager* coins = first.GetScene().CreateRoot("Coins")->AddComponent<CoinManager>();
  first.Frame(0.02);
  ASSERT_EQ(coins->Coin(), 100.0f);

  // This store is opened beside the engine and not added as a service, so the manager goes on
  // using the first one.
  auto second = engine::PrefsStore::OpenFile(path);
  second->AddFloat(NameCode::TotalMoney, 50.0, 50.0f);  // the other copy wins a level
  coins->AddCoin(7.0f);
  coins->AddCoin(-30.0f);  // and this one buys something
  // In memory 100 + 7 - 30 gives 77, without the other copy's 50. The file holds 127, since the
  // manager sends its differences; writing its own balance would have left 77 there.
  EXPECT_EQ(coins->Coin(), 77.0f);
  EXPECT_EQ(second->GetFloat(NameCode::TotalMoney), 127.0f);
}

// A damaged or hand-edited balance reads as the nearest sensible one, told once.
TEST(CoinBalanceRestartTest, AStoredBalanceOutOfRangeReadsAsTheNearestBound) {
  // A stored negative reads as zero, although a running balance may drop below zero through
  // spending.
  const struct {
    float stored;
    float read;
  } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {3.0e38f, CoinModel::kMaxStoredCoins},
               {std::numeric_limits<float>::infinity(), CoinModel::kMaxStoredCoins},
               {-500.0f, 0.0f},
               {1234.0f, 1234.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    testsupport::StandardTestEngine engine;
    engine::LogCapture log;
    // The value has to be stored before the manager exists, because it is read when the manager
    // starts.
    engine::PrefsStore::Current().SetFloat(NameCode::TotalMoney, c.stored);
    CoinManager* coins = engine.GetScene().CreateRoot("Coins")->AddComponent<CoinManager>();
    engine.Frame(0.02);
    EXPECT_EQ(coins->Coin(), c.read);
    // A log line naming the key is expected exactly when the value read differs from the stored
    // one. NaN equals nothing, itself included, so the negated comparison counts it as corrected.
    EXPECT_EQ(log.ContainsFragment("\"TotalMoney\""), !(c.read == c.stored));
    coins->AddCoin(6.0f);  // a win adds to what was read
    EXPECT_EQ(coins->Coin(), c.read + 6.0f);
    EXPECT_EQ(engine::PrefsStore::Current().GetFloat(NameCode::TotalMoney), c.read + 6.0f);
  }
}

}  // namespace
}  // namespace game
