/*
 * Checks creation on first use through Instance(): one object under concurrent calls, a retry
 * after a throwing constructor, and a fresh object after Reset(). The helper classes count in
 * static members, which outlast the instances. Those counts are compared exactly and never set
 * back, so each helper belongs to one test.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace game {
namespace {

class Counted : public Singleton<Counted> {
 public:
  Counted() {
    ++constructed;
    // Widen the window in which a second thread could slip past the first test.
    std::this_thread::yield();
  }
  // Atomic, so two racing constructions would show up as a count of 2.
  static inline std::atomic<int> constructed{0};
};

class Fragile : public Singleton<Fragile> {
 public:
  Fragile() {
    ++attempts;
    // The failed try is counted before the throw: attempt 1 throws, attempt 2 succeeds, and the
    // test ends at 2.
    if (attempts == 1) throw std::runtime_error("first construction fails");
  }
  static inline int attempts = 0;
};

TEST(SingletonTest, ConcurrentFirstUseBuildsExactlyOneInstance) {
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::vector<Counted*> seen(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      // Holds each thread until all eight have arrived, so their first calls overlap.
      start.arrive_and_wait();
      // Each thread writes its own element of a vector sized beforehand, and the results are read
      // after the joins, so no lock is needed.
      seen[static_cast<std::size_t>(i)] = &Counted::Instance();
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counted::constructed.load(), 1);
  for (Counted* p : seen) EXPECT_EQ(p, seen.front());
  EXPECT_EQ(&Counted::Instance(), seen.front());
}

TEST(SingletonTest, AThrowingConstructorLeavesNoInstanceAndPropagates) {
  EXPECT_FALSE(Fragile::IsCreated());
  EXPECT_THROW(Fragile::Instance(), std::runtime_error);
  EXPECT_FALSE(Fragile::IsCreated());
  Fragile& built = Fragile::Instance();  // the lock was released: the retry goes through
  EXPECT_TRUE(Fragile::IsCreated());
  EXPECT_EQ(&Fragile::Instance(), &built);
  EXPECT_EQ(Fragile::attempts, 2);
}

class Stateful : public Singleton<Stateful> {
 public:
  Stateful() { ++constructed; }
  ~Stateful() { ++destroyed; }
  int value = 0;
  static inline int constructed = 0;
  static inline int destroyed = 0;
};

TEST(SingletonTest, ResetDestroysTheInstanceAndTheNextUseStartsClean) {
  Stateful::Instance().value = 42;
  Stateful::Reset();
  EXPECT_FALSE(Stateful::IsCreated());
  EXPECT_EQ(Stateful::destroyed, 1);
  EXPECT_EQ(Stateful::Instance().value, 0);  // a fresh object, not the old state
  EXPECT_EQ(Stateful::constructed, 2);
  Stateful::Reset();
  Stateful::Reset();  // nothing left to drop: harmless
  EXPECT_EQ(Stateful::destroyed, 2);
}

}  // namespace
}  // namespace game
