#pragma once
// A small scene for the interface's tests: the interface root with every
// end panel and the time bar, the HUD with its child paths and props, and
// stand-ins for the managers around them. The stand-ins register themselves
// as their singletons and do nothing else, so the panels meet the managers
// they ask for while the tests stay about the panels.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelEndInfo.h"
#include "game/core/LevelState.h"
#include "game/core/RainBow.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/sdk/ADInterface.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/LevelHint.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIChallengeSuccess.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"
#include "game/ui/UIManager.h"
#include "support/StandardTestEngine.h"

namespace uitest {

/// A game manager that only registers: no SDK start, no level start.
class StandInGameManager : public game::GameManager {
  COMPONENT_TYPE(StandInGameManager)
 public:
  void Awake() override { game::SingletonManager<game::GameManager>::Awake(); }
  void Start() override {}
  void Update() override {}
};

/// A coin manager that only registers; its balance and flights are the wallet's own.
class StandInCoinManager : public game::CoinManager {
  COMPONENT_TYPE(StandInCoinManager)
 public:
  void Awake() override { game::CoinManager::Awake(); }
  void Start() override {}
  void Update() override {}
};

/// A level manager that only registers; tests set its fields.
class StandInLevelManager : public game::LevelManager {
  COMPONENT_TYPE(StandInLevelManager)
 public:
  void Awake() override { game::SingletonManager<game::LevelManager>::Awake(); }
};

/// An advert module whose readiness and callbacks the test decides.
class ScriptedAds : public game::ADInterface {
 public:
  bool rewardedReady = true;
  bool interstitialReady = true;
  int rewardedShown = 0;
  int interstitialsShown = 0;
  std::function<void()> pendingReward;

  void Init() override {}
  void LoadRewardedAd() override {}
  bool IsRewardedAdReady() override { return rewardedReady; }
  void ShowRewardVideo_CallBack(std::function<void()> callBack) override {
    ++rewardedShown;
    pendingReward = std::move(callBack);
  }
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstit() override { ++interstitialsShown; }
  void ShowBanner() override {}
  void HideBanner() override {}
  /// The player watched the video to the end.
  void Reward() {
    auto reward = std::move(pendingReward);
    pendingReward = nullptr;
    if (reward) reward();
  }
};

/// Counts the records of one type sent on the bus and keeps the last one.
template <class T>
struct Heard {
  int count = 0;
  std::unique_ptr<T> last;
  Heard() {
    engine::EventBus::Current().Register<T>([this](T& record) {
      ++count;
      last = std::make_unique<T>(record);
    });
  }
};

inline engine::Button* AddButton(engine::Node& parent, const std::string& name) {
  engine::Node* node = parent.CreateChild(name);
  node->AddComponent<engine::Image>();
  return node->AddComponent<engine::Button>();
}

inline engine::Text* AddText(engine::Node& parent, const std::string& name) {
  return parent.CreateChild(name)->AddComponent<engine::Text>();
}

/// Prices of the three props as the scene configures them.
struct PropPrices {
  int skip = 50;
  int undo = 30;
  int add = 20;
  int hint = 40;
};

/// The four end panels under the interface root, normal then challenge, with the
/// children their fields name; the challenge pair starts hidden as in the main scene.
struct EndPanels {
  game::UILevelSuccess* success = nullptr;
  game::UILevelFail* fail = nullptr;
  game::UIChallengeSuccess* challengeSuccess = nullptr;
  game::UIChallengeFail* challengeFail = nullptr;
};

/// Adds the end panels below `root` (an interface root with a canvas).
inline EndPanels AddEndPanels(engine::Node& root) {
  EndPanels panels;
  engine::Node* successNode = root.CreateChild("LevelSuccess");
  panels.success = successNode->AddComponent<game::UILevelSuccess>();
  panels.success->nextLevelBtn = AddButton(*successNode, "NextBtn");
  panels.success->nextLevelADBtn = AddButton(*successNode, "ADBtn");
  panels.success->levelTitleText = AddText(*successNode, "Title");
  panels.success->earnMoneyText = AddText(*successNode, "Money");

  engine::Node* failNode = root.CreateChild("LevelFail");
  panels.fail = failNode->AddComponent<game::UILevelFail>();
  panels.fail->continueBtn = AddButton(*failNode, "ContinueBtn");
  panels.fail->msg = AddText(*failNode, "Msg");

  engine::Node* challengeSuccessNode = root.CreateChild("ChallengeSuccess");
  panels.challengeSuccess = challengeSuccessNode->AddComponent<game::UIChallengeSuccess>();
  panels.challengeSuccess->nextLevelBtn = AddButton(*challengeSuccessNode, "NextBtn");
  panels.challengeSuccess->nextLevelADBtn = AddButton(*challengeSuccessNode, "ADBtn");
  panels.challengeSuccess->earnMoneyText = AddText(*challengeSuccessNode, "Money");
  challengeSuccessNode->SetActive(false);

  engine::Node* challengeFailNode = root.CreateChild("ChallengeFail");
  panels.challengeFail = challengeFailNode->AddComponent<game::UIChallengeFail>();
  panels.challengeFail->continueBtn = AddButton(*challengeFailNode, "ContinueBtn");
  panels.challengeFail->msg = AddText(*challengeFailNode, "Msg");
  challengeFailNode->SetActive(false);
  return panels;
}

/// The HUD's node, a detached root "HUD" with its UILevelPanel and the child paths the
/// panel looks up: restart, settings, challenge (with its red point) and exit buttons,
/// the props (the hint with its line and LevelHint among them) and the step bar.
inline std::unique_ptr<engine::Node> BuildHudTree(const PropPrices& prices = {}) {
  auto root = engine::Node::CreateDetached("HUD");
  game::UILevelPanel* hud = root->AddComponent<game::UILevelPanel>();
  hud->nextLevelModel.Cost = prices.skip;
  hud->undoModel.Cost = prices.undo;
  hud->addModel.Cost = prices.add;
  hud->hintModel.Cost = prices.hint;
  game::LevelHint* hint = root->AddComponent<game::LevelHint>();
  hint->hintText = AddText(*root, "HintTips");
  AddButton(*root, "RestartBtn");
  AddButton(*root, "SettingBtn");
  AddButton(*root, "ChallengeBtn")->GetNode().CreateChild("RedPoint");
  AddButton(*root, "ExitBtn");
  engine::Node* props = root->CreateChild("PropPanel");
  for (const char* name : {"NextLevelBtn", "UndoBtn", "AddBtn", "HintBtn"}) {
    engine::Button* button = AddButton(*props, name);
    button->GetNode().CreateChild("IconAD");
    AddText(button->GetNode(), "Coin");
    button->GetNode().CreateChild("RedPoint");
  }
  props->Find("NextLevelBtn")->CreateChild("CoinIcon");
  engine::Node* stepBar = root->CreateChild("StepBar");
  AddText(*stepBar, "StepCount");
  return root;
}

class UiTestScene {
 public:
  testsupport::StandardTestEngine engine;
  std::shared_ptr<ScriptedAds> ads;  // owned by the SDK facade while the scene lives
  ScriptedAds* adModule = nullptr;

  StandInGameManager* gameManager = nullptr;
  StandInCoinManager* wallet = nullptr;
  StandInLevelManager* levels = nullptr;
  game::LevelMessage* levelMessage = nullptr;

  game::UIManager* ui = nullptr;
  game::UILevelSuccess* success = nullptr;
  game::UILevelFail* fail = nullptr;
  game::UIChallengeFail* challengeFail = nullptr;
  game::UIChallengeSuccess* challengeSuccess = nullptr;
  game::UILevelTimeSlider* timeSlider = nullptr;
  std::vector<engine::Node*> faces;
  game::UILevelPanel* hud = nullptr;

  /// Builds the managers and the interface; `advertMode` picks the AD setting.
  explicit UiTestScene(bool advertMode = false, PropPrices prices = {}) {
    game::GameManager::gameState = game::GameState::Playing;
    auto sdkAds = std::make_unique<ScriptedAds>();
    adModule = sdkAds.get();
    game::SDKManager::Instance().adModule = std::move(sdkAds);

    auto managers = engine::Node::CreateDetached("Managers");
    gameManager = managers->AddComponent<StandInGameManager>();
    gameManager->AD = advertMode ? game::ADSDK::MaxAd : game::ADSDK::None;
    wallet = managers->AddComponent<StandInCoinManager>();
    levels = managers->AddComponent<StandInLevelManager>();
    engine.GetScene().AddRoot(std::move(managers));

    auto level = engine::Node::CreateDetached("Level");
    levelMessage = level->AddComponent<game::LevelMessage>();
    levelMessage->levelData.step = 4;
    levelMessage->levelIndex = 7;
    levelsLevel_ = std::move(level);

    engine.GetScene().AddRoot(BuildInterface());
    engine.GetScene().AddRoot(BuildHud(prices));
  }

  ~UiTestScene() {
    game::SDKManager::Instance().adModule.reset();
    game::GameManager::gameState = game::GameState::Ready;
  }

  /// Puts a level copy in play, as the level manager does on a load.
  void LoadLevel(int levelNum, game::LevelType type = game::LevelType::NormaLevel) {
    if (levelsLevel_) levelCopy_ = engine.GetScene().AddRoot(std::move(levelsLevel_));
    levels->currentLevel = levelCopy_;
    levels->levelMessage = levelMessage;
    levels->levelNum = levelNum;
    levels->levelType = type;
  }

  /// Runs frames of `seconds` each.
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }

  /// Whether the wallet of this build keeps a balance (it may still be a stand-in).
  bool WalletKeepsBalance() {
    wallet->Coin(321.0f);
    const bool keeps = wallet->Coin() == 321.0f;
    wallet->Coin(0.0f);
    return keeps;
  }

  /// Announces a balance as the wallet does after every change.
  void Balance(float coins) {
    game::UpdateMoney money(coins);
    engine::EventBus::Current().Send(money);
  }

 private:
  std::unique_ptr<engine::Node> BuildInterface() {
    auto root = engine::Node::CreateDetached("UI");
    root->AddComponent<engine::Canvas>();
    ui = root->AddComponent<game::UIManager>();

    const EndPanels panels = AddEndPanels(*root);
    success = panels.success;
    fail = panels.fail;
    challengeSuccess = panels.challengeSuccess;
    challengeFail = panels.challengeFail;

    engine::Node* timeNode = root->CreateChild("TimeSlider");
    timeNode->AddComponent<engine::Slider>();
    timeSlider = timeNode->AddComponent<game::UILevelTimeSlider>();
    for (const char* name : {"Happy", "Worried", "Scared"}) {
      engine::Node* face = timeNode->CreateChild(name);
      face->AddComponent<engine::Image>();
      faces.push_back(face);
      timeSlider->emojis.emplace_back(face);
    }
    return root;
  }

  std::unique_ptr<engine::Node> BuildHud(const PropPrices& prices) {
    auto root = BuildHudTree(prices);
    hud = root->GetComponent<game::UILevelPanel>();
    return root;
  }

  std::unique_ptr<engine::Node> levelsLevel_;
  engine::Node* levelCopy_ = nullptr;
};

}  // namespace uitest
