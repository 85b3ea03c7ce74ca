/*
 * Exercises the event bus that an engine offers as a service: a record is sent, and the handlers
 * registered for its exact type receive it by reference in registration order. Handlers append
 * labels to `calls`, which the tests compare with the expected order of delivery. A registration
 * can stand free, be tied to a node or be owned by a component, and the tests end it by its id,
 * through its owner or by destroying the owner, also in the middle of a delivery. The last group
 * installs a tracer and checks the text it is given for a send.
 */
#include "engine/events/EventBus.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Engine;
using engine::EventBus;
using engine::Node;
using engine::Ref;
using engine::SubscriptionId;

struct Ping {
  // The names after the type are the fields a trace writes, so a Ping of 4 is traced with
  // {"value":4}.
  EVENT_RECORD(Ping, value)
  int value = 0;
};

struct Pong {
  EVENT_RECORD(Pong)
};

// Derives from Ping to prove that delivery goes by exact type: a Ping handler must not hear it.
struct LoudPing : Ping {};

// No EVENT_RECORD: traced under the compiler's name with no fields.
struct Anonymous {
  int hidden = 5;
};

// Mixes field types so that one trace shows how a float, an optional, a node reference, a vector,
// an integer and a flag are written. The fields are declared out of alphabetical order on purpose
// for the check on the output's order.
struct Sample {
  EVENT_RECORD(Sample, ratio, label, where, offset, count, flag)
  float ratio = 0.1f;
  std::optional<std::string> label;
  Ref<Node> where;
  engine::Vec3 offset{1.0f, 0.0f, -2.5f};
  int count = 3;
  bool flag = true;
};

// A component that owns registrations of its own, as game components do.
class Listener : public engine::Component {
  COMPONENT_TYPE(Listener)
};

class EventBusTest : public ::testing::Test {
 protected:
  // A handler that appends `name` to the call list.
  std::function<void(Ping&)> Note(std::string name) {
    // The name is captured by copy because the handler runs long after Note has returned, while
    // `calls` is reached through the fixture.
    return [this, name](Ping&) { calls.push_back(name); };
  }
  Node* MakeNode(const std::string& name) { return engine.GetScene().CreateRoot(name); }

  // Must stay declared before `bus`, whose initialiser asks this engine for the service.
  testsupport::StandardTestEngine engine;
  EventBus& bus = engine.Service<EventBus>();
  std::vector<std::string> calls;
};

// --- delivery ------------------------------------------------------------------

TEST_F(EventBusTest, CurrentIsTheRunningEnginesBus) {
  EXPECT_EQ(&EventBus::Current(), &bus);
  EXPECT_EQ(EventBus::CurrentOrNull(), &bus);
}

TEST_F(EventBusTest, DeliversInRegistrationOrderTheVeryRecordSent) {
  Ping ping;
  std::vector<Ping*> seen;
  for (const char* label : {"a", "b", "c"}) {
    // The label is copied into each handler, since the loop variable is gone by the time of the
    // send. The counter and the lists are shared by reference.
    bus.Register<Ping>([&, name = std::string(label)](Ping& p) {
      calls.push_back(name + std::to_string(p.value));
      seen.push_back(&p);
      ++p.value;  // later handlers see what earlier ones did
    });
  }
  bus.Send(ping);
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1", "c2"}));
  // Three equal addresses show that no handler was given a copy, which is also why the increments
  // add up to 3 in the sender's own record.
  EXPECT_EQ(seen, (std::vector<Ping*>{&ping, &ping, &ping}));
  EXPECT_EQ(ping.value, 3);
}

TEST_F(EventBusTest, OnlyHandlersOfTheExactTypeReceive) {
  bus.Register<Ping>(Note("ping"));
  bus.Register<Pong>([this](Pong&) { calls.push_back("pong"); });
  bus.Register<LoudPing>([this](LoudPing&) { calls.push_back("loud"); });
  bus.Send<Pong>();
  LoudPing loud;
  bus.Send(loud);
  // "ping" is missing although a LoudPing is a Ping: the base type's handler is not considered.
  EXPECT_EQ(calls, (std::vector<std::string>{"pong", "loud"}));
}

TEST_F(EventBusTest, FreshAndTemporaryRecordsAreDelivered) {
  std::vector<int> values;
  bus.Register<Ping>([&](Ping& p) { values.push_back(p.value); });
  bus.Send<Ping>();
  bus.Send(Ping{7});
  // The 0 is the default value of the record that Send<Ping>() builds itself; the 7 comes from the
  // temporary.
  EXPECT_EQ(values, (std::vector<int>{0, 7}));
}

TEST_F(EventBusTest, ATypeWithNoHandlersIsDroppedSilently) {
  engine::LogCapture log;
  bus.Register<Ping>(Note("ping"));
  bus.Send<Pong>();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, UnregisterEndsOneRegistrationOnce) {
  const SubscriptionId first = bus.Register<Ping>(Note("first"));
  bus.Register<Ping>(Note("second"));
  EXPECT_TRUE(bus.Unregister(first));
  EXPECT_FALSE(bus.Unregister(first));
  EXPECT_FALSE(bus.Unregister(engine::kNoSubscription));
  bus.Send<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 1u);
}

TEST_F(EventBusTest, AThrowingHandlerPropagatesAndLeavesTheBusWorking) {
  bus.Register<Ping>([](Ping&) { throw std::runtime_error("boom"); });
  const SubscriptionId later = bus.Register<Ping>(Note("later"));
  EXPECT_THROW(bus.Send<Ping>(), std::runtime_error);
  // Were the delivery still counted as running, this removal would never be swept.
  EXPECT_TRUE(bus.Unregister(later));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 1u);
  EXPECT_THROW(bus.Send<Ping>(), std::runtime_error);
  // The throwing handler was registered first, so the exception ended the first send before
  // "later" was reached, and by the second send "later" had been removed.
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, EmptyHandlersAreRefused) {
  engine::LogCapture log;
  EXPECT_EQ(bus.Register<Ping>(std::function<void(Ping&)>()), engine::kNoSubscription);
  EXPECT_TRUE(log.ContainsFragment("empty Ping handler"));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 0u);
}

// --- registrations tied to nodes --------------------------------------------------

TEST_F(EventBusTest, TiedRegistrationEndsWhenTheQueuedDestroyHappens) {
  Node* node = MakeNode("Level");
  bus.Register<Ping>(Note("tied"), node);
  bus.Register<Ping>(Note("free"));
  engine.Destroy(node);
  bus.Send<Ping>();  // still alive until the frame ends
  engine.Frame(0.02);
  bus.Send<Ping>();
  // The send before the frame reaches both handlers, the one after it just "free", which makes
  // three calls in all.
  EXPECT_EQ(calls, (std::vector<std::string>{"tied", "free", "free"}));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 1u);
}

TEST_F(EventBusTest, TiedRegistrationOfAChildEndsWithItsDestroyedParent) {
  Node* parent = MakeNode("Level");
  bus.Register<Ping>(Note("child"), parent->CreateChild("Hud"));
  engine.DestroyImmediate(parent);
  bus.Send<Ping>();
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, DeactivatingTheNodeDoesNotEndTheRegistration) {
  Node* node = MakeNode("Hud");
  bus.Register<Ping>(Note("tied"), node);
  node->SetActive(false);
  bus.Send<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"tied"}));
}

TEST_F(EventBusTest, UnregisterAllOfATypeForANodeLeavesTheRest) {
  Node* hud = MakeNode("Hud");
  Node* other = MakeNode("Other");
  bus.Register<Ping>(Note("hud1"), hud);
  bus.Register<Pong>([this](Pong&) { calls.push_back("hudPong"); }, hud);
  bus.Register<Ping>(Note("other"), other);
  bus.Register<Ping>(Note("hud2"), hud);
  // The typed form counts and ends the two Ping registrations of this node. Its Pong registration
  // survives until the untyped call below, which therefore returns 1.
  EXPECT_EQ(bus.UnregisterAll<Ping>(*hud), 2u);
  bus.Send<Ping>();
  bus.Send<Pong>();
  EXPECT_EQ(calls, (std::vector<std::string>{"other", "hudPong"}));
  EXPECT_EQ(bus.UnregisterAll(*hud), 1u);
  EXPECT_EQ(bus.HandlerCount<Pong>(), 0u);
}

TEST_F(EventBusTest, ARegistrationOwnedByAComponentEndsWithTheComponentNotItsNode) {
  Node* hud = MakeNode("Hud");
  auto* queued = hud->AddComponent<Listener>();
  auto* immediate = hud->AddComponent<Listener>();
  std::vector<std::string> heard;
  // Each handler reaches into its owner, as a component's own handlers do.
  bus.Register<Ping>([&heard, queued](Ping&) { heard.push_back(std::string(queued->TypeName())); },
                     *queued);
  bus.Register<Ping>(
      [&heard, immediate](Ping&) {
        heard.push_back(immediate->TypeName().data() + std::string("!"));
      },
      *immediate);
  bus.Register<Ping>(Note("node"), hud);
  // Destroyed before the first send, so its handler must never run: the raw pointer it captured is
  // dangling from here on. That is why `heard` holds no "Listener!".
  engine.DestroyImmediate(immediate);
  engine.Destroy(queued);
  bus.Send<Ping>();  // the queued one lives until the frame ends
  engine.Frame(0.02);
  bus.Send<Ping>();
  EXPECT_EQ(heard, (std::vector<std::string>{"Listener"}));
  // The node outlives both components, so the handler tied to it hears both sends.
  EXPECT_EQ(calls, (std::vector<std::string>{"node", "node"}));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 1u);
}

TEST_F(EventBusTest, UnregisterAllForAComponentLeavesItsNodesRegistrations) {
  Node* hud = MakeNode("Hud");
  auto* listener = hud->AddComponent<Listener>();
  bus.Register<Ping>(Note("component"), *listener);
  bus.Register<Pong>([this](Pong&) { calls.push_back("componentPong"); }, *listener);
  bus.Register<Ping>(Note("node"), hud);
  // The untyped form spans event types: one Ping and one Pong registration are ended together.
  EXPECT_EQ(bus.UnregisterAll(*listener), 2u);
  bus.Send<Ping>();
  bus.Send<Pong>();
  EXPECT_EQ(calls, (std::vector<std::string>{"node"}));
}

TEST_F(EventBusTest, AComponentFindsItsOwnEnginesBusWhileANewerEngineLives) {
  auto* listener = MakeNode("Hud")->AddComponent<Listener>();
  // Constructing a second engine changes what Current answers, so a component that relied on it
  // would reach the wrong bus. Of and FindOf start from the component and still find the first
  // engine's bus.
  testsupport::StandardTestEngine newer;
  EXPECT_EQ(&EventBus::Of(*listener), &bus);
  EXPECT_EQ(EventBus::FindOf(*listener), &bus);
  EXPECT_EQ(&EventBus::Current(), &newer.Service<EventBus>());  // what the global answers
  // A detached node belongs to no engine, so there is no bus to find: FindOf answers with null,
  // while Of throws.
  auto detached = Node::CreateDetached("Loose");
  auto* loose = detached->AddComponent<Listener>();
  EXPECT_EQ(EventBus::FindOf(*loose), nullptr);
  EXPECT_THROW(EventBus::Of(*loose), std::logic_error);
}

TEST_F(EventBusTest, TyingToAGoneNodeIsRefused) {
  Ref<Node> gone = MakeNode("Gone");
  engine.DestroyImmediate(gone.Get());
  engine::LogCapture log;
  // A reference to a destroyed node is not treated as "no owner". Otherwise the handler would be
  // registered as a free one and nothing would end it along with its node.
  EXPECT_EQ(bus.Register<Ping>(Note("x"), gone), engine::kNoSubscription);
  EXPECT_TRUE(log.ContainsFragment("Ping handler was to be tied to a node that no longer exists"));
  EXPECT_EQ(bus.HandlerCount<Ping>(), 0u);
}

TEST_F(EventBusTest, RegistrationsOfDestroyedNodesDoNotPileUp) {
  // Nobody ever sends this type, so only registering can sweep it.
  for (int i = 0; i < 200; ++i) {
    Node* level = MakeNode("Level");
    bus.Register<Pong>([](Pong&) {}, level);
    engine.DestroyImmediate(level);
  }
  EXPECT_EQ(bus.HandlerCount<Pong>(), 0u);
  bool called = false;
  bus.Register<Pong>([&](Pong&) { called = true; });
  bus.Send<Pong>();
  EXPECT_TRUE(called);
}

// --- changes during a delivery ----------------------------------------------------

TEST_F(EventBusTest, HandlerRegisteredDuringDeliveryWaitsForTheNextSend) {
  bool added = false;
  bus.Register<Ping>([&](Ping&) {
    calls.push_back("adder");
    if (!added) {
      added = true;
      // Many, so the handler list has to grow while "adder" runs.
      for (int i = 0; i < 64; ++i) bus.Register<Ping>(Note("new" + std::to_string(i)));
    }
  });
  bus.Register<Ping>(Note("old"));
  bus.Send<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "old"}));
  calls.clear();
  bus.Send<Ping>();
  // The first send's handlers "adder" and "old" plus the 64 new ones make 66. The new ones follow
  // in the order they were registered, from index 2 to 65.
  ASSERT_EQ(calls.size(), 66u);
  EXPECT_EQ(calls[2], "new0");
  EXPECT_EQ(calls.back(), "new63");
}

TEST_F(EventBusTest, HandlerUnregisteredDuringDeliveryIsSkippedIfNotYetCalled) {
  // The ids are declared up front and captured by reference because the remover needs `late` and
  // its own id, which are assigned only after its lambda has been created.
  SubscriptionId early = 0;
  SubscriptionId late = 0;
  SubscriptionId self = 0;
  early = bus.Register<Ping>(Note("early"));
  self = bus.Register<Ping>([&](Ping&) {
    calls.push_back("remover");
    EXPECT_TRUE(bus.Unregister(early));
    EXPECT_TRUE(bus.Unregister(late));
    EXPECT_TRUE(bus.Unregister(self));
  });
  late = bus.Register<Ping>(Note("late"));
  bus.Register<Ping>(Note("last"));
  bus.Send<Ping>();
  // "early" had already run when it was removed, so it still appears once. "late" was still
  // waiting and is skipped, and the remover finishes its own call despite having removed itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "remover", "last"}));
  calls.clear();
  bus.Send<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"last"}));
}

TEST_F(EventBusTest, QueuedDestroyDuringDeliveryLetsTiedHandlersRunUntilTheFrameEnds) {
  Ref<Node> level = MakeNode("Level");
  bus.Register<Ping>([&](Ping&) {
    calls.push_back("destroyer");
    engine.Destroy(level.Get());
  });
  bus.Register<Ping>(Note("tied"), level);
  bus.Send<Ping>();
  // The node is queued for destruction by now but still alive, so its handler runs a second time.
  // Only the send after the frame goes without it.
  bus.Send<Ping>();
  engine.Frame(0.02);
  bus.Send<Ping>();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"destroyer", "tied", "destroyer", "tied", "destroyer"}));
}

TEST_F(EventBusTest, ImmediateDestroyDuringDeliveryStopsTiedHandlersAtOnce) {
  Ref<Node> level = MakeNode("Level");
  bus.Register<Ping>([&](Ping&) {
    calls.push_back("destroyer");
    engine.DestroyImmediate(level.Get());
  });
  bus.Register<Ping>(Note("tied"), level);
  bus.Register<Ping>(Note("free"));
  bus.Send<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"destroyer", "free"}));
  // The destroyed node's registration is gone from the count, leaving the destroyer and the free
  // handler.
  EXPECT_EQ(bus.HandlerCount<Ping>(), 2u);
}

TEST_F(EventBusTest, NestedSendsAreDeliveredBeforeTheOuterOneGoesOn) {
  int depth = 0;
  bus.Register<Ping>([&](Ping& p) {
    calls.push_back("outer" + std::to_string(p.value));
    // Only the first call sends, as the nested Ping re-enters this same handler and would
    // otherwise recurse without end.
    if (depth++ == 0) {
      bus.Register<Ping>(Note("joined"));  // registered before the nested send
      bus.Send<Pong>();
      bus.Send(Ping{1});
    }
  });
  bus.Register<Pong>([this](Pong&) { calls.push_back("pong"); });
  bus.Register<Ping>([this](Ping& p) { calls.push_back("second" + std::to_string(p.value)); });
  bus.Send(Ping{0});
  // The nested Ping{1} runs through "outer1", "second1" and "joined", since "joined" was
  // registered before it was sent. The outer Ping{0} then resumes with "second0" and leaves
  // "joined" out, because that handler arrived after its delivery had begun.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"outer0", "pong", "outer1", "second1", "joined", "second0"}));
}

TEST_F(EventBusTest, UnregisterDuringNestedSendIsHonouredByTheOuterDelivery) {
  SubscriptionId victim = 0;
  bool nested = false;
  bus.Register<Ping>([&](Ping&) {
    calls.push_back("outer");
    if (!nested) {
      nested = true;
      bus.Send<Pong>();
    }
  });
  // Reads `victim` when called, after the assignment below. The removal happens inside a Pong
  // delivery, yet the Ping delivery still in progress must notice it before moving on to its next
  // handler.
  bus.Register<Pong>([&](Pong&) { bus.Unregister(victim); });
  victim = bus.Register<Ping>(Note("victim"));
  bus.Send<Ping>();
  EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
}

// --- tracing ---------------------------------------------------------------------

class EventBusTraceTest : public EventBusTest {
 protected:
  void SetUp() override {
    bus.SetTracer([this](std::string_view name, std::string_view fields) {
      // The views are copied into a string, since the tests read the trace after the send has
      // returned.
      trace.push_back(std::string(name) + " " + std::string(fields));
    });
  }
  std::vector<std::string> trace;
};

TEST_F(EventBusTraceTest, EverySendIsTracedBeforeDelivery) {
  bus.Register<Ping>(
      [&](Ping&) { calls.push_back("handled after " + std::to_string(trace.size())); });
  bus.Send(Ping{4});
  bus.Send<Pong>();  // no handlers, traced all the same
  EXPECT_EQ(trace, (std::vector<std::string>{"Ping {\"value\":4}", "Pong {}"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"handled after 1"}));
}

TEST_F(EventBusTraceTest, FieldsAreWrittenReadably) {
  Node* root = MakeNode("Root");
  Sample sample;
  sample.where = root->CreateChild("Zone");
  bus.Send(sample);
  sample.label = "hi";
  sample.ratio = 2.5f;
  bus.Send(sample);
  // Destroying the root takes its child "Zone" with it, so the reference in `sample` is stale for
  // the third send and is written as null.
  engine.DestroyImmediate(root);
  bus.Send(sample);
  ASSERT_EQ(trace.size(), 3u);
  // The fields come out in alphabetical order, not as declared. The empty optional is null, the
  // node is written as its path, whole floats keep a ".0", and 0.1f appears as 0.1 without the
  // extra digits of its conversion to double.
  EXPECT_EQ(trace[0],
            "Sample {\"count\":3,\"flag\":true,\"label\":null,\"offset\":[1.0,0.0,-2.5],"
            "\"ratio\":0.1,\"where\":\"Root/Zone\"}");
  EXPECT_NE(trace[1].find("\"label\":\"hi\""), std::string::npos);
  EXPECT_NE(trace[1].find("\"ratio\":2.5"), std::string::npos);
  EXPECT_NE(trace[2].find("\"where\":null"), std::string::npos);
}

TEST_F(EventBusTraceTest, RecordsWithoutADeclarationAreTracedWithoutFields) {
  bus.Send<Anonymous>();
  ASSERT_EQ(trace.size(), 1u);
  // The text of typeid's name differs between compilers, so the expectation is built from it
  // instead of being spelled out.
  EXPECT_EQ(trace[0], std::string(typeid(Anonymous).name()) + " {}");
}

TEST_F(EventBusTraceTest, ClearingTheTracerStopsTracing) {
  bus.SetTracer({});
  EXPECT_FALSE(bus.HasTracer());
  bus.Send<Pong>();
  EXPECT_TRUE(trace.empty());
}

}  // namespace
