/*
 * Changes a UiEvent's listeners from inside its own Invoke and checks which handlers still run, in
 * that call and in later ones. The handlers capture the event by reference, as a widget's click
 * handler might when it closes its own window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

namespace {

using engine::UiEvent;

// Changes made to a handler list while it is being called, each with the
// outcome the event bus gives the same change.
TEST(UiEventTest, AHandlerRemovedDuringTheCallIsSkipped) {
  UiEvent<> event;
  std::vector<std::string> heard;
  // Captured by reference because the first handler is added before this id exists; it is read
  // only once Invoke runs.
  int second = 0;
  event.AddListener([&] {
    heard.push_back("first");
    event.RemoveListener(second);
  });
  second = event.AddListener([&] { heard.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST(UiEventTest, AHandlerMayRemoveItselfAndStillFinishes) {
  UiEvent<int> event;
  std::vector<int> heard;
  int self = 0;
  self = event.AddListener([&](int v) {
    // The handler uses its argument and captures after removing itself, so the callable must stay
    // alive until it returns. The first call records 1 and 10, the second only 20.
    event.RemoveListener(self);
    heard.push_back(v);
  });
  event.AddListener([&](int v) { heard.push_back(v * 10); });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
}

TEST(UiEventTest, RemovingEveryHandlerDuringTheCallSkipsTheRest) {
  UiEvent<> event;
  int calls = 0;
  event.AddListener([&] {
    ++calls;
    event.RemoveAllListeners();
  });
  event.AddListener([&] { ++calls; });
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(UiEventTest, AHandlerAddedDuringTheCallHearsTheNextOne) {
  UiEvent<> event;
  bool added = false;
  int late = 0;
  event.AddListener([&] {
    if (added) return;
    added = true;
    event.AddListener([&] { ++late; });
  });
  event.Invoke();
  EXPECT_EQ(late, 0);
  event.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(UiEventTest, AnEventFreedByItsOwnHandlerCallsNoMore) {
  auto event = std::make_unique<UiEvent<>>();
  int after = 0;
  // Frees the event while its Invoke is still on the stack, so Invoke must not read the event's
  // members after this handler returns.
  event->AddListener([&] { event.reset(); });
  event->AddListener([&] { ++after; });
  event->Invoke();
  EXPECT_EQ(after, 0);
}

}  // namespace
