/*
 * Exercises ModelContainer with a small wallet feature. The first Get runs the container's OnInit,
 * which registers the wallet under its interface; the model's own OnInit then loads the balance
 * from the preferences and starts saving changes to them. The tests follow that chain, the lookup
 * of a container through the running engine, and the handling of types registered twice or not at
 * all. Both OnInit methods write to one global event list, which the fixture clears before each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/BindableValue.h"
#include "engine/storage/Model.h"
#include "engine/storage/ModelContainer.h"
#include "engine/storage/PrefsStore.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::BindableValue;
using engine::Engine;
using engine::Model;
using engine::ModelContainer;
using engine::PrefsStore;

std::vector<std::string> g_events;

// The coin feature as a game would build it: an interface, a model that loads
// its stored balance without notifying and saves every change, a container
// that registers it.
class IWallet {
 public:
  virtual ~IWallet() = default;
  virtual BindableValue<float>& Coin() = 0;
};

class WalletModel : public IWallet, public Model {
 public:
  BindableValue<float>& Coin() override { return coin_; }

 protected:
  void OnInit() override {
    g_events.push_back("WalletModel.OnInit");
    coin_.SetWithoutNotify(PrefsStore::Current().GetFloat("TotalMoney", 0.0f));
    // Looks up the store at each change instead of holding on to one, so the value goes to
    // whichever store is current then.
    coin_.Register([](const float& v) { PrefsStore::Current().SetFloat("TotalMoney", v); });
  }

 private:
  BindableValue<float> coin_{0.0f};
};

class WalletCon : public ModelContainer {
 protected:
  void OnInit() override {
    g_events.push_back("WalletCon.OnInit");
    // Registered under the interface, so callers ask for IWallet and need not know WalletModel.
    Register<IWallet>(std::make_shared<WalletModel>());
  }
};

// A plain model nobody registers, created on first use.
struct Counter {
  int value = 0;
};

// A model whose set-up reaches another model of the same container.
class Dependent : public Model {
 public:
  // No test stores -1, so a set-up that did not run can be told from a balance of 0 or 4.
  float seen = -1.0f;

 protected:
  // Runs while the container is still busy with Get<Dependent>, so Get must cope with being
  // entered again.
  void OnInit() override { seen = ModelContainer::Of<WalletCon>().Get<IWallet>().Coin().Value(); }
};

class ModelContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  testsupport::StandardTestEngine engine;
};

TEST_F(ModelContainerTest, GetHandsOutOneInstancePerTypeAndInitialisesOnce) {
  WalletCon container;
  IWallet& first = container.Get<IWallet>();
  IWallet& second = container.Get<IWallet>();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(&container.Get<Counter>(), &container.Get<Counter>());
  EXPECT_EQ(g_events, (std::vector<std::string>{"WalletCon.OnInit", "WalletModel.OnInit"}));
}

TEST_F(ModelContainerTest, TheModelLoadsSilentlyAndSavesEveryChange) {
  // Stored before the container is used, because the balance is read only in the model's OnInit.
  PrefsStore::Current().SetFloat("TotalMoney", 12.5f);
  WalletCon container;
  auto& coin = container.Get<IWallet>().Coin();
  int heard = 0;
  coin.Register([&](const float&) { ++heard; });
  EXPECT_EQ(coin.Value(), 12.5f);
  EXPECT_EQ(heard, 0);
  coin.SetValue(20.0f);
  EXPECT_EQ(PrefsStore::Current().GetFloat("TotalMoney"), 20.0f);
  EXPECT_EQ(heard, 1);
}

TEST_F(ModelContainerTest, OfGivesOneContainerPerEngine) {
  WalletCon& container = ModelContainer::Of<WalletCon>();
  EXPECT_EQ(&container, &ModelContainer::Of<WalletCon>());
  container.Get<IWallet>().Coin().SetValue(3.0f);
  {
    testsupport::StandardTestEngine
        other;  // becomes the running engine: fresh store, fresh containers
    // Both containers are alive here, so differing addresses prove two separate objects.
    EXPECT_NE(&ModelContainer::Of<WalletCon>(), &container);
    // The 3 went to the first engine's store; this one has no TotalMoney and gives the default of
    // 0.
    EXPECT_EQ(ModelContainer::Of<WalletCon>().Get<IWallet>().Coin().Value(), 0.0f);
  }
  // Once the inner engine ends, the outer one is the running engine again and still has its
  // container.
  EXPECT_EQ(&ModelContainer::Of<WalletCon>(), &container);
}

TEST_F(ModelContainerTest, AModelsSetUpMayUseOtherModels) {
  PrefsStore::Current().SetFloat("TotalMoney", 4.0f);
  EXPECT_EQ(ModelContainer::Of<WalletCon>().Get<Dependent>().seen, 4.0f);
}

TEST_F(ModelContainerTest, FindNeverCreates) {
  ModelContainer container;
  EXPECT_EQ(container.Find<Counter>(), nullptr);
  container.Get<Counter>().value = 3;
  ASSERT_NE(container.Find<Counter>(), nullptr);
  EXPECT_EQ(container.Find<Counter>()->value, 3);
}

TEST_F(ModelContainerTest, AnAbstractModelNeverRegisteredIsAClearError) {
  ModelContainer container;
  EXPECT_EQ(container.Find<IWallet>(), nullptr);
  try {
    // An abstract type cannot be created on first use as Counter is, so the error points to
    // OnInit, where it should be registered.
    container.Get<IWallet>();
    FAIL() << "got an unregistered interface";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("OnInit"), std::string::npos) << e.what();
  }
}

TEST_F(ModelContainerTest, ASecondRegistrationUnderATypeIsRefused) {
  WalletCon container;
  IWallet& first = container.Get<IWallet>();
  // Starts after the first Get, so lines from the ordinary set-up are not captured.
  engine::LogCapture log;
  // The existing model is returned and the new one dropped, so references from earlier Get calls
  // stay valid.
  IWallet& again = container.Register<IWallet>(std::make_shared<WalletModel>());
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(log.ContainsFragment("already registered"));
  EXPECT_EQ(g_events.size(), 2u);  // the refused model was never initialised
}

}  // namespace
