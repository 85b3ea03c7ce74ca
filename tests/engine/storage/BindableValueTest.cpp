/*
 * Pins down when BindableValue notifies: which sets count as a change, in what order handlers run,
 * and what happens when a handler registers, unregisters or sets the value while a round of calls
 * is under way. Recording handlers append a tag and the value to one list, so a test can compare a
 * whole sequence of calls. The last tests cover handlers tied to a node's lifetime and values that
 * have no equality operator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/BindableValue.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::BindableValue;

class BindableValueTest : public ::testing::Test {
 protected:
  // A handler that records "<tag>:<value>".
  BindableValue<float>::Handler Recorder(std::string tag) {
    return [this, tag](const float& v) {
      // The cast drops the fraction, so 8.0f is recorded as 8 and not as 8.000000.
      calls.push_back(tag + ":" + std::to_string(static_cast<int>(v)));
    };
  }
  BindableValue<float> coin{5.0f};
  std::vector<std::string> calls;
};

TEST_F(BindableValueTest, OnlyAChangeThroughTheSetterNotifies) {
  coin.Register(Recorder("a"));
  coin.SetWithoutNotify(7.0f);  // the model's initial load
  coin.SetValue(7.0f);          // same value: nobody hears
  coin.SetValue(8.0f);
  coin.SetValue(8.0f);
  coin.SetValue(3.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:8", "a:3"}));
  EXPECT_EQ(coin.Value(), 3.0f);
  EXPECT_EQ(BindableValue<int>(4).Value(), 4);
}

TEST_F(BindableValueTest, HandlersRunInRegistrationOrderUntilUnregistered) {
  const auto a = coin.Register(Recorder("a"));
  coin.Register(Recorder("b"));
  coin.SetValue(1.0f);
  coin.Unregister(a);
  // Removing an id twice, or one this test never received, must do nothing, so b still hears 2.
  coin.Unregister(a);
  coin.Unregister(12345);
  coin.SetValue(2.0f);
  coin.UnregisterAll();
  coin.SetValue(3.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
  EXPECT_EQ(coin.HandlerCount(), 0u);
}

TEST_F(BindableValueTest, RegisterWithInitValueCallsAtOnceThenOnChanges) {
  coin.RegisterWithInitValue(Recorder("a"));
  coin.SetValue(6.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "a:6"}));
}

TEST_F(BindableValueTest, UnregisteringDuringARoundSkipsTheRemovedHandler) {
  // Declared ahead of the first handler, which captures it by reference, and filled in once b is
  // registered.
  BindableValue<float>::HandlerId b = 0;
  coin.Register([&](const float&) {
    calls.push_back("a");
    // In the first round this removes b before its turn, giving a, c:1; in the second the id is
    // already gone.
    coin.Unregister(b);
  });
  b = coin.Register(Recorder("b"));
  coin.Register(Recorder("c"));
  coin.SetValue(1.0f);
  coin.SetValue(2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c:1", "a", "c:2"}));
}

TEST_F(BindableValueTest, AHandlerMayUnregisterItself) {
  BindableValue<float>::HandlerId self = 0;
  // Captured by reference because the id is known only after Register returns, which is before the
  // first call.
  self = coin.Register([&](const float& v) {
    calls.push_back("once:" + std::to_string(static_cast<int>(v)));
    coin.Unregister(self);
  });
  coin.SetValue(1.0f);
  coin.SetValue(2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"once:1"}));
}

TEST_F(BindableValueTest, HandlersAddedDuringARoundStartWithTheNextChange) {
  // Enough additions to force the handler list to grow while it is walked.
  bool added = false;
  coin.Register([&](const float&) {
    calls.push_back("a");
    if (added) return;
    added = true;
    // The flag limits this to the first round; without it the next change would add 20 more.
    for (int i = 0; i < 20; ++i) coin.Register(Recorder("late"));
  });
  coin.SetValue(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  calls.clear();
  coin.SetValue(2.0f);
  // One call from a plus 20 late ones.
  EXPECT_EQ(calls.size(), 21u);
  EXPECT_EQ(calls[1], "late:2");
}

TEST_F(BindableValueTest, ANestedChangeRunsItsOwnRoundFirst) {
  coin.Register([&](const float& v) {
    calls.push_back("clamp:" + std::to_string(static_cast<int>(v)));
    // For 50 this sets 10 from inside the round; the nested call sees 10, which is not above the
    // limit, so the recursion ends.
    if (v > 10.0f) coin.SetValue(10.0f);
  });
  coin.Register(Recorder("show"));
  coin.SetValue(50.0f);
  // The outer round resumes with its own value, so show hears 50 last although 10 is already
  // stored.
  EXPECT_EQ(calls, (std::vector<std::string>{"clamp:50", "clamp:10", "show:10", "show:50"}));
  EXPECT_EQ(coin.Value(), 10.0f);
}

TEST_F(BindableValueTest, AnOwnedHandlerEndsWithItsOwner) {
  testsupport::StandardTestEngine engine;
  auto owner = engine::Node::CreateDetached("CoinManager");
  coin.Register(Recorder("owned"), *owner);
  coin.Register(Recorder("free"));
  coin.SetValue(1.0f);
  owner.reset();
  EXPECT_EQ(coin.HandlerCount(), 1u);
  coin.SetValue(2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"owned:1", "free:1", "free:2"}));
}

struct NoEquality {
  int id = 0;
};

TEST(BindableValue, TypesWithoutEqualityNotifyOnEverySet) {
  BindableValue<std::shared_ptr<NoEquality>> data;  // compared by pointer
  BindableValue<NoEquality> plain;
  int dataCalls = 0;
  int plainCalls = 0;
  data.Register([&](const auto&) { ++dataCalls; });
  plain.Register([&](const auto&) { ++plainCalls; });
  const auto asset = std::make_shared<NoEquality>();
  data.SetValue(asset);
  data.SetValue(asset);
  // Without operator== the second {1} cannot be recognised as the same value, so it notifies
  // again.
  plain.SetValue({1});
  plain.SetValue({1});
  EXPECT_EQ(dataCalls, 1);
  EXPECT_EQ(plainCalls, 2);
}

}  // namespace
