/*
 * Exercises the object pool from preparing copies to handing them out, reusing them and dropping
 * destroyed ones. The fixture gathers pool settings in a vector, and Start() hands them to a
 * manager that wakes as its node joins the scene, so pools and canvases have to be set up before
 * Start(). After that the tests go through the manager's static calls and compare node pointers
 * and queue sizes to tell a reused copy from a new one.
 */
#include "game/common/LPoolManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/common/NameCode.h"
#include "support/RemovedOnCopy.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Node;
using engine::Vec3;

// Templates live in a detached tree, as prefabs do; the manager is built
// detached and joins the scene (and wakes) in Start().
class LPoolManagerTest : public ::testing::Test {
 protected:
  LPoolManagerTest() : prefabs(Node::CreateDetached("Prefabs")) {}

  // Looks the template up first, so two pools added under one name share a node, which is how a
  // test gets a duplicate key. No separate key is set: the pool is later found by its template's
  // name.
  void AddPool(const char* templateName, int size, PoolType type = PoolType::Obj,
               bool repeat = true) {
    Node* found = prefabs->FindChild(templateName);
    Pool pool;
    pool.size = size;
    pool.poolType = type;
    pool.templateNode = found ? found : prefabs->CreateChild(templateName);
    pool.repeat = repeat;
    pools.push_back(pool);
  }

  Node* AddCanvas(const char* name, engine::CanvasRenderMode mode) {
    Node* node = engine.GetScene().CreateRoot(name);
    node->AddComponent<engine::Canvas>()->renderMode = mode;
    return node;
  }

  // Waking happens inside AddRoot, so the pools are assigned before it. They are copied, so later
  // changes to the fixture's vector don't reach the manager. The component pointer stays valid
  // after the move because only ownership of the node changes hands.
  void Start() {
    auto node = Node::CreateDetached("Managers");
    manager = node->AddComponent<LPoolManager>();
    manager->pools = pools;
    managerNode = engine.GetScene().AddRoot(std::move(node));
  }

  // Declared first so that it is destroyed last, after the detached templates below.
  testsupport::StandardTestEngine engine;
  std::unique_ptr<Node> prefabs;
  std::vector<Pool> pools;
  // Borrowed from the scene along with managerNode: null before Start(), and dangling once a test
  // destroys the node.
  LPoolManager* manager = nullptr;
  Node* managerNode = nullptr;
};

TEST_F(LPoolManagerTest, ACopyThatCannotBeMadeIsNamedAndNothingIsHandedOut) {
  AddPool("Vanishing", 2);
  // Arming needs the template that AddPool created and has to come before Start(), which makes the
  // first copies.
  testsupport::RemovedOnCopy::Arm(*prefabs->FindChild("Vanishing"));
  LogCapture log(engine.log);
  Start();
  Pool* pool = LPoolManager::FindPool("Vanishing");
  ASSERT_NE(pool, nullptr);
  // The pool stays registered although none of its two copies could be made; Release then finds
  // nothing queued and fails to copy as well.
  EXPECT_EQ(pool->runTimeSize(), 0);
  EXPECT_EQ(LPoolManager::Release("Vanishing"), nullptr);
  EXPECT_TRUE(log.ContainsFragment("Pool \"Vanishing\": the template could not be copied"));
}

TEST_F(LPoolManagerTest, RepeatPoolReusesOnlyAnInactiveHead) {
  AddPool(NameCode::PoolBrokenBrick, 1);
  Start();
  Pool* pool = LPoolManager::FindPool(NameCode::PoolBrokenBrick);
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->runTimeSize(), 1);
  // Remembered before the first request, because handing a copy out changes the queue.
  Node* prepared = pool->queue.front().Get();
  EXPECT_FALSE(prepared->ActiveSelf());

  Node* a = LPoolManager::Release(NameCode::PoolBrokenBrick);
  EXPECT_EQ(a, prepared);
  EXPECT_TRUE(a->ActiveSelf());
  Node* b = LPoolManager::Release(NameCode::PoolBrokenBrick);  // a is still in use
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(pool->runTimeSize(), 2);

  a->SetActive(false);
  b->SetActive(false);
  // Both copies are free again and the queue is a, b. Each request takes the head and puts it at
  // the back, so the answers alternate; without the SetActive(false) in the loop a head would soon
  // be active and a third copy would appear.
  const std::vector<Node*> expected = {a, b, a, b};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Node* got = LPoolManager::Release(NameCode::PoolBrokenBrick);
    EXPECT_EQ(got, expected[i]) << "request " << i;
    got->SetActive(false);
  }
  EXPECT_EQ(pool->runTimeSize(), 2);
}

TEST_F(LPoolManagerTest, AnActiveHeadMakesEveryRequestCopyEvenWhenOthersAreFree) {
  AddPool(NameCode::PoolBrokenBrick, 2);
  Start();
  Pool* pool = LPoolManager::FindPool(NameCode::PoolBrokenBrick);
  Node* first = LPoolManager::Release(NameCode::PoolBrokenBrick);   // queue: second, first
  Node* second = LPoolManager::Release(NameCode::PoolBrokenBrick);  // queue: first, second
  second->SetActive(false);                                         // free, but not the head
  // The head is first, still active, so the pool copies the template instead of searching on to
  // the free second one: 2 prepared + 1 new = 3.
  Node* third = LPoolManager::Release(NameCode::PoolBrokenBrick);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(pool->runTimeSize(), 3);
}

TEST_F(LPoolManagerTest, SingleUsePoolHandsOutThePreparedObjectsOnceThenOnlyNewOnes) {
  AddPool(NameCode::PoolUIMoney, 2, PoolType::Obj, false);
  Start();
  Pool* pool = LPoolManager::FindPool(NameCode::PoolUIMoney);
  // Both pointers are read up front, since each request removes an entry from this queue for good.
  const std::vector<Node*> prepared = {pool->queue[0].Get(), pool->queue[1].Get()};

  std::vector<Node*> handedOut;
  for (int i = 0; i < 4; ++i) {
    handedOut.push_back(LPoolManager::Release(NameCode::PoolUIMoney));
    handedOut.back()->SetActive(false);  // given back: single use never takes it again
  }
  EXPECT_EQ(handedOut[0], prepared[0]);
  EXPECT_EQ(handedOut[1], prepared[1]);
  for (int i = 2; i < 4; ++i) {
    EXPECT_NE(handedOut[i], prepared[0]);
    EXPECT_NE(handedOut[i], prepared[1]);
  }
  // Deactivated nodes still exist, so two different pointers really mean two copies and not one
  // reused address.
  EXPECT_NE(handedOut[2], handedOut[3]);
  // Requests 0 and 1 emptied the queue, and the copies made for 2 and 3 were never put into it.
  EXPECT_EQ(pool->runTimeSize(), 0);
}

TEST_F(LPoolManagerTest, ReleaseFormsActivateThenPlace) {
  AddPool(NameCode::PoolBrokenBrick, 1);
  Start();
  Node* placed = LPoolManager::Release(NameCode::PoolBrokenBrick, Vec3(1, 2, 3));
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->ActiveInHierarchy());
  const Vec3 at = placed->Position();
  EXPECT_NEAR(at.x, 1.0f, 1e-5f);
  EXPECT_NEAR(at.y, 2.0f, 1e-5f);
  EXPECT_NEAR(at.z, 3.0f, 1e-5f);

  // The first copy is still active, so this request makes a new one and no placement is left over
  // from the earlier call.
  Node* full = LPoolManager::Release(NameCode::PoolBrokenBrick, Vec3(0, 1, 0),
                                     engine::QuatFromEuler(Vec3(0, 90, 0)), Vec3(2, 2, 2));
  // The angle passes through a quaternion and back, hence the tolerance; the scale is compared
  // exactly.
  EXPECT_NEAR(full->EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(full->LocalScale(), Vec3(2, 2, 2));
}

TEST_F(LPoolManagerTest, PoolNodesAreNamedByKeyAndParentedByKind) {
  // The canvases are mixed on purpose: the screen pool must take the first camera canvas, ScreenA,
  // the world pool the last world-space one, WorldB, and the overlay must be chosen by neither.
  AddCanvas("WorldA", engine::CanvasRenderMode::WorldSpace);
  AddCanvas("Overlay", engine::CanvasRenderMode::ScreenSpaceOverlay);
  Node* screenCanvas = AddCanvas("ScreenA", engine::CanvasRenderMode::ScreenSpaceCamera);
  AddCanvas("ScreenB", engine::CanvasRenderMode::ScreenSpaceCamera);
  Node* worldCanvas = AddCanvas("WorldB", engine::CanvasRenderMode::WorldSpace);
  // Moved and shrunk so that the checks on the coin pool's node mean something: it has to end at
  // position 0 with local scale 1 under a parent at x = 5 scaled to 0.01.
  worldCanvas->SetPosition(Vec3(5, 0, 0));
  worldCanvas->SetLocalScale(Vec3(0.01f));
  AddPool(NameCode::PoolBrokenBrick, 1, PoolType::Obj);
  AddPool(NameCode::PoolUIMoney, 1, PoolType::ScreenUI);
  AddPool(NameCode::PoolUICoin, 1, PoolType::UI);
  Start();

  Node* bricks = managerNode->FindChild("PoolBrokenBrick");
  ASSERT_NE(bricks, nullptr);
  Node* money = screenCanvas->FindChild("PoolUIMoney");
  ASSERT_NE(money, nullptr);
  Node* coins = worldCanvas->FindChild("PoolUICoin");  // the last world-space canvas
  ASSERT_NE(coins, nullptr);
  EXPECT_NEAR(glm::length(coins->Position()), 0.0f, 1e-5f);
  EXPECT_EQ(coins->LocalScale(), Vec3(1.0f));
  ASSERT_EQ(money->ChildCount(), 1u);
  EXPECT_EQ(money->GetChild(0)->Name(), "UIMoney(Clone)");
}

TEST_F(LPoolManagerTest, UiPoolWithoutItsCanvasFallsBackToTheManagersNode) {
  AddPool(NameCode::PoolUIMoney, 1, PoolType::ScreenUI);
  // Opened before Start(), because the fallback is reported while the manager wakes.
  LogCapture log;
  Start();
  EXPECT_NE(managerNode->FindChild("PoolUIMoney"), nullptr);
  EXPECT_TRUE(log.ContainsFragment("pool \"UIMoney\" is a ScreenUI pool"));
  EXPECT_NE(LPoolManager::Release(NameCode::PoolUIMoney), nullptr);
}

TEST_F(LPoolManagerTest, SecondPoolWithATakenKeyStopsTheStart) {
  AddPool(NameCode::PoolCoin, 1);
  AddPool(NameCode::PoolCoin, 3);
  AddPool(NameCode::PoolMoney, 1);
  LogCapture log;
  Start();
  EXPECT_TRUE(log.ContainsFragment("pool 1 has the key \"Coin\""));
  ASSERT_NE(LPoolManager::FindPool(NameCode::PoolCoin), nullptr);
  // FindPool points into the manager's own vector, so the address proves that the first entry kept
  // the key. The pool at index 1 ended the start, so Money at index 2 was never registered and
  // only one pool node exists.
  EXPECT_EQ(LPoolManager::FindPool(NameCode::PoolCoin), &manager->pools[0]);
  EXPECT_EQ(LPoolManager::FindPool(NameCode::PoolMoney), nullptr);
  EXPECT_EQ(managerNode->ChildCount(), 1u);
}

TEST_F(LPoolManagerTest, UnknownKeyGivesNullAndAnErrorNamingIt) {
  AddPool(NameCode::PoolCoin, 1);
  Start();
  // Opened after Start() so that the count of one line covers the failed request alone. The
  // placing form is used to show that a null result is not positioned.
  LogCapture log;
  EXPECT_EQ(LPoolManager::Release("Nothing", Vec3(1, 0, 0)), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("\"Nothing\""), std::string::npos);

  // The static calls outlive the manager; a request must then give null and a message of its own,
  // even for a key that was valid.
  engine.DestroyImmediate(managerNode);
  log.Clear();
  EXPECT_EQ(LPoolManager::Release(NameCode::PoolCoin), nullptr);
  EXPECT_TRUE(log.ContainsFragment("LPoolManager that is gone"));
}

TEST_F(LPoolManagerTest, DestroyAllOnlyDeactivatesAndDestroyedCopiesAreDropped) {
  AddPool(NameCode::PoolCoin, 2);
  Start();
  Node* a = LPoolManager::Release(NameCode::PoolCoin);
  Node* b = LPoolManager::Release(NameCode::PoolCoin);
  LPoolManager::DestroyAll();
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());

  // A copy destroyed behind the pool's back does not block it.
  engine.DestroyImmediate(a);
  // The queue holds the destroyed a, then b. The dead entry is discarded and the inactive b is
  // handed out and queued again, which leaves a size of 1.
  Node* next = LPoolManager::Release(NameCode::PoolCoin);
  EXPECT_EQ(next, b);
  EXPECT_EQ(LPoolManager::FindPool(NameCode::PoolCoin)->runTimeSize(), 1);
}

}  // namespace
}  // namespace game
