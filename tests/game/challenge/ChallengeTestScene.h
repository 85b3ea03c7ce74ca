#pragma once
// A small challenge-mode scene for the tests: the managers (game, coins, the
// real level manager with easy, hard and boss templates, the function-manager
// registry with the ChallengeManager and the boss offer below it), the
// interface root with the challenge panel built along its child paths, the
// end panels and the boss offer, and the HUD with its challenge entry. The
// process state kept between runs (game state, SDK) is reset around each use.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenge/BossLevelOffer.h"
#include "game/challenge/ChallengeEntry.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"
#include "game/challenge/ChanMode_Hard_LevelBtn.h"
#include "game/challenge/ChanMode_normal_LevelBtn.h"
#include "game/core/FuncManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/sdk/MeridianCtr.h"
#include "game/sdk/SDKFactory.h"
#include "game/ui/UIBossPanel.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIChallengeSuccess.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTestScene.h"

namespace challengetest {

using uitest::AddButton;
using uitest::AddText;

/// How many templates of each kind the scene lists.
struct Lists {
  int normal = 12;
  int easy = 12;
  int hard = 12;
  int boss = 3;
};

inline void AddLevelButtonViews(engine::Node& button) {
  AddText(AddButton(button, "Lock")->GetNode(), "Condition");
  engine::Node& canLock = AddButton(button, "CanLock")->GetNode();
  AddText(canLock, "LevelID");
  AddText(canLock, "UnlockPrice");
  for (const char* view : {"Unlock_Norecord", "Unlock_record_Fail"}) {
    engine::Node& node = AddButton(button, view)->GetNode();
    AddText(node, "LevelID");
    AddText(node, "RewardText");
  }
  engine::Node& suc = AddButton(button, "Unlock_record_Suc")->GetNode();
  AddText(suc, "LevelID");
  AddText(suc, "Record");
  AddText(suc, "RemainTime");
}

class ChallengeTestScene {
 public:
  testsupport::StandardTestEngine engine;
  uitest::ScriptedAds* adModule = nullptr;

  uitest::StandInGameManager* gameManager = nullptr;
  uitest::StandInCoinManager* wallet = nullptr;
  game::LevelManager* levels = nullptr;
  game::ChallengeManager* challenge = nullptr;
  game::BossLevelOffer* bossOffer = nullptr;
  game::UIManager* ui = nullptr;
  game::ChallengePanel* panel = nullptr;
  game::UILevelSuccess* success = nullptr;
  game::UILevelFail* fail = nullptr;
  game::UIChallengeSuccess* challengeSuccess = nullptr;
  game::UIChallengeFail* challengeFail = nullptr;
  game::UIBossPanel* boss = nullptr;
  game::UILevelPanel* hud = nullptr;

  explicit ChallengeTestScene(Lists lists = {}, bool advertMode = false) {
    ResetProcessState();
    game::GameManager::gameState = game::GameState::Playing;
    auto ads = std::make_unique<uitest::ScriptedAds>();
    adModule = ads.get();
    game::SDKManager::Instance().adModule = std::move(ads);

    templates_ = engine.GetScene().CreateRoot("Templates");
    templates_->SetActive(false);

    auto managers = engine::Node::CreateDetached("Managers");
    gameManager = managers->AddComponent<uitest::StandInGameManager>();
    gameManager->AD = advertMode ? game::ADSDK::MaxAd : game::ADSDK::None;
    wallet = managers->AddComponent<uitest::StandInCoinManager>();
    levels = managers->AddComponent<game::LevelManager>();
    AddList(levels->levels, "Level", lists.normal);
    AddList(levels->challengeEasyLevelRes, "ChallengeEasy", lists.easy);
    AddList(levels->challengeHardLevelRes, "ChallengeHard", lists.hard);
    AddList(levels->bossLevelRes, "Boss", lists.boss);
    engine::Node* registry = managers->CreateChild("FuncManager");
    registry->AddComponent<game::FuncManager>();
    engine::Node* challengeNode = registry->CreateChild("ChallengeManager");
    challenge = challengeNode->AddComponent<game::ChallengeManager>();
    bossOffer = challengeNode->AddComponent<game::BossLevelOffer>();
    engine.GetScene().AddRoot(std::move(managers));

    engine.GetScene().AddRoot(BuildInterface());
    engine.GetScene().AddRoot(BuildHud());
    wallet->Coin(0.0f);
  }

  ~ChallengeTestScene() { ResetProcessState(); }

  static void ResetProcessState() {
    game::GameManager::gameState = game::GameState::Ready;
    game::SDKManager::Reset();
    game::MeridianCtr::Reset();
    game::SDKFactory::Reset();
  }

  /// Runs frames of `seconds` each.
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }

  /// Presses a key for one frame.
  void PressKey(engine::KeyCode key) {
    engine.input.SetKeyState(key, true);
    Frames(1);
    engine.input.SetKeyState(key, false);
    Frames(1);
  }

  /// Shows the challenge panel and runs its first two frames (buttons made, then started).
  void OpenPanel() {
    game::UIManager::ShowPanel<game::ChallengePanel>();
    Frames(2);
  }

  /// The easy button of level n (after the first show).
  game::ChanMode_normal_LevelBtn* EasyButton(int n) const {
    engine::Node* node = panel->EasyParent->FindChild("Btn" + std::to_string(n));
    return node ? node->GetComponent<game::ChanMode_normal_LevelBtn>() : nullptr;
  }
  /// The hard button of level n (after the first show).
  game::ChanMode_Hard_LevelBtn* HardButton(int n) const {
    engine::Node* node = panel->HardParent->FindChild("Btn" + std::to_string(n));
    return node ? node->GetComponent<game::ChanMode_Hard_LevelBtn>() : nullptr;
  }

  /// The name of the one view a level button shows, or "none" / "several".
  static std::string ShownView(const game::ChanModeLevelBtn& button) {
    std::string shown = "none";
    for (const auto& view : button.allPanel) {
      if (!view || !view->ActiveSelf()) continue;
      if (shown != "none") return "several";
      shown = view->Name();
    }
    return shown;
  }

  /// The level message of the level copy in play, or null.
  game::LevelMessage* Message() const { return levels->levelMessage.Get(); }

  /// Ends the level in play with a win or a loss, as the game flow does.
  void EndLevel(bool won, int stepsLeft = 2) {
    if (game::LevelMessage* message = Message()) message->levelData.step = stepsLeft;
    game::GameManager::gameState = won ? game::GameState::Completed : game::GameState::Fail;
    game::LevelState state;
    gameManager->ChangeGameState(state);
  }

 private:
  void AddList(std::vector<engine::Ref<engine::Node>>& list, const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) {
      engine::Node* root =
          templates_->CreateChild(prefix + (i < 10 ? "0" : "") + std::to_string(i));
      game::LevelMessage* message = root->AddComponent<game::LevelMessage>();
      message->levelData.levelLimit = game::LevelLimit::Step;
      message->levelData.step = 5;
      list.emplace_back(root);
    }
  }

  std::unique_ptr<engine::Node> BuildInterface() {
    auto root = engine::Node::CreateDetached("UI");
    root->AddComponent<engine::Canvas>();
    ui = root->AddComponent<game::UIManager>();

    const uitest::EndPanels panels = uitest::AddEndPanels(*root);
    success = panels.success;
    fail = panels.fail;
    challengeSuccess = panels.challengeSuccess;
    challengeFail = panels.challengeFail;

    engine::Node* bossNode = root->CreateChild("BossPanel");
    boss = bossNode->AddComponent<game::UIBossPanel>();
    boss->playBtn = AddButton(*bossNode, "PlayBtn");
    boss->nothanksBtn = AddButton(*bossNode, "NoThanksBtn");
    boss->levelTitleText = AddText(*bossNode, "Title");
    boss->earnMoneyText = AddText(*bossNode, "Money");
    bossNode->SetActive(false);

    engine::Node* panelNode = root->CreateChild("ChallengePanel");
    BuildPanelTree(*panelNode);
    panel = panelNode->AddComponent<game::ChallengePanel>();
    panelNode->SetActive(false);
    return root;
  }

  static void BuildPanelTree(engine::Node& p) {
    engine::Node* top = p.CreateChild("Top");
    AddButton(*top, "BackBtn");
    for (const char* tab : {"Normal", "Hard"}) {
      engine::Node& button = AddButton(*top, std::string(tab) + "Btn")->GetNode();
      button.CreateChild(std::string(tab) + "Big");
      button.CreateChild(std::string(tab) + "Small");
    }
    engine::Node* lifeBar = top->CreateChild("LifeBar");
    AddButton(*lifeBar, "AddLifeBtn");
    AddText(*lifeBar, "LifeCountTxt");
    AddText(*lifeBar, "CountDownTxt");
    p.CreateChild("Body_Normal")->CreateChild("Viewport")->CreateChild("Content");
    engine::Node* hard = p.CreateChild("Body_Hard");
    hard->CreateChild("Viewport")->CreateChild("Content");
    engine::Node* bj = hard->CreateChild("Hard_Lock")->CreateChild("Bj");
    bj->CreateChild("HardLockProgressSlider")->AddComponent<engine::Image>();
    AddText(*bj, "ProgressTxt");
    engine::Node* easyTemplate = p.CreateChild("Nomal1_Btn");
    AddLevelButtonViews(*easyTemplate);
    easyTemplate->AddComponent<game::ChanMode_normal_LevelBtn>();
    easyTemplate->SetActive(false);
    engine::Node* hardTemplate = p.CreateChild("Hard1_Btn");
    AddLevelButtonViews(*hardTemplate);
    hardTemplate->AddComponent<game::ChanMode_Hard_LevelBtn>();
    hardTemplate->SetActive(false);
    engine::Node* bg = p.CreateChild("AddLifePanel")->CreateChild("BG");
    engine::Node* windowBar = bg->CreateChild("LifeBar");
    AddText(*windowBar, "LifeCountTxt");
    AddText(*windowBar, "CountDownTxt");
    AddButton(*bg, "Close");
    AddButton(*bg, "AddLifeBtn");
  }

  // The interface tests' HUD with the way into challenge mode on it; the props cost
  // nothing here and the red point starts dark, as the main scene has it.
  std::unique_ptr<engine::Node> BuildHud() {
    auto root = uitest::BuildHudTree(uitest::PropPrices{0, 0, 0});
    hud = root->GetComponent<game::UILevelPanel>();
    root->AddComponent<game::ChallengeEntry>();
    root->Find("ChallengeBtn/RedPoint")->SetActive(false);
    return root;
  }

  engine::Node* templates_ = nullptr;
};

}  // namespace challengetest
