/*
 * Drives the HUD shown during a level: its level buttons, its props and the step bar. Awake finds
 * the widgets by path, registers for bus events and wires the clicks. Money events and changes of
 * GameManager::gameState lead to RefreshProps, which decides what can be pressed; level type,
 * level stage and assist events decide what is visible. Presses on props pass through UseProp,
 * which checks the game state before payment. The last known balance and state are kept here, so a
 * refresh does not have to ask the wallet.
 */
#include "game/ui/UILevelPanel.h"

#include "game/core/LevelHudChange.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengePanel.h"
#include "game/coins/CoinManager.h"
#include "game/core/LevelEndInfo.h"
#include "game/core/LevelState.h"
#include "game/core/RainBow.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/ui/AssistsChanged.h"
#include "game/ui/AssistsSetting.h"
#include "game/ui/LevelHint.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {

// A child the HUD cannot work without: logged by path so the scene can be mended.
engine::Node* FindChild(const engine::Node& root, const std::string& path) {
  engine::Node* found = root.Find(path);
  if (!found)
    engine::Log::Error("UILevelPanel on \"" + root.Path() + "\": no child \"" + path +
                       "\"; the HUD works without it, add it to the scene");
  return found;
}

// Tells a missing child from a child without the wanted component, each with its own log line.
// Both give null, which callers must check.
template <class T>
T* FindWidget(const engine::Node& root, const std::string& path) {
  engine::Node* node = FindChild(root, path);
  if (!node) return nullptr;
  T* widget = node->GetComponent<T>();
  if (!widget)
    engine::Log::Error("UILevelPanel on \"" + root.Path() + "\": child \"" + path + "\" has no " +
                       std::string(T::StaticTypeName()));
  return widget;
}

void SetNodeActive(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

LevelManager* Levels() {
  return LevelManager::Instance();
}

LevelType CurrentLevelType() {
  const LevelManager* levels = Levels();
  // With no manager the level counts as normal, so the skip prop's condition still holds in a
  // scene without one.
  return levels ? levels->levelType : LevelType::NormaLevel;
}

}  // namespace

void UILevelPanel::Awake() {
  SingletonManager<UILevelPanel>::Awake();
  const engine::Node& root = GetNode();

  restartBtn = FindWidget<engine::Button>(root, "RestartBtn");
  settingBtn = FindWidget<engine::Button>(root, "SettingBtn");
  challengeBtn = FindWidget<engine::Button>(root, "ChallengeBtn");
  challengeBtnRedPoint = FindChild(root, "ChallengeBtn/RedPoint");
  exitBtn = FindWidget<engine::Button>(root, "ExitBtn");

  if (restartBtn) restartBtn->GetNode().SetActive(true);
  if (settingBtn) settingBtn->GetNode().SetActive(true);
  if (challengeBtn) challengeBtn->GetNode().SetActive(false);
  if (exitBtn) exitBtn->GetNode().SetActive(false);

  // Emptied before filling, so a second Awake would not list the same buttons twice.
  normalLevelBtns->clear();
  challengeLevelBtns->clear();
  if (restartBtn) normalLevelBtns->emplace_back(&restartBtn->GetNode());
  if (settingBtn) normalLevelBtns->emplace_back(&settingBtn->GetNode());
  if (exitBtn) challengeLevelBtns->emplace_back(&exitBtn->GetNode());

  propPanel = FindChild(root, "PropPanel");

  WireProp(nextLevelModel, "PropPanel/NextLevelBtn",
           [] { return CurrentLevelType() == LevelType::NormaLevel; });
  // A free skip shows neither price nor coin. The icon is looked up without logging, since it is
  // only decoration.
  if (nextLevelModel.Cost <= 0) {
    if (nextLevelModel.CostText) nextLevelModel.CostText->GetNode().SetActive(false);
    if (engine::Node* coinIcon = root.Find("PropPanel/NextLevelBtn/CoinIcon"))
      coinIcon->SetActive(false);
  }
  nextLevelModel.Hide();
  WireProp(undoModel, "PropPanel/UndoBtn", [] {
    const LevelManager* levels = Levels();
    // Levels 1 to 3 go without undo; 4 is the first to offer it.
    return levels && levels->levelNum > 3;
  });
  undoModel.Hide();
  WireProp(addModel, "PropPanel/AddBtn", {});
  addModel.Hide();
  // Like undo, from the first level past the tutorial, whose hand is the tutorial's own.
  WireProp(hintModel, "PropPanel/HintBtn", [] {
    const LevelManager* levels = Levels();
    return levels && levels->levelNum > 3;
  });
  hintModel.Hide();

  stepNumText = FindWidget<engine::Text>(root, "StepBar/StepCount");
  if (const engine::Node* bar = root.Find("StepBar"))
    if (const engine::Image* image = bar->GetComponent<engine::Image>())
      barColor_ = image->GetColor();

  // These three are refreshed as a list; hintModel is not among them, so RefreshProps handles it
  // by itself.
  propModels->clear();
  propModels->push_back(&addModel);
  propModels->push_back(&undoModel);
  propModels->push_back(&nextLevelModel);

  engine::EventBus& bus = engine::EventBus::Of(*this);
  const engine::Component& owner = *this;
  bus.Register<UpdateMoney>([this](UpdateMoney& money) { UpdatePropBtn(money); }, owner);
  // The row of level buttons changes first, then the assists are judged anew for the new level.
  bus.Register<LevelTypeEvent>(
      [this](LevelTypeEvent& type) {
        ChangeLevelBtns(type);
        ShowAssistBtns();  // the undo prop's condition reads the level being loaded
      },
      owner);
  bus.Register<LevelHudChange>([this](LevelHudChange& change) { ShowLevelStage(change.stage); },
                               owner);
  bus.Register<AssistsChanged>([this](AssistsChanged&) { ShowAssistBtns(); }, owner);
  bus.Register<game::UnlockNewChallengeLevel>(
      [this](game::UnlockNewChallengeLevel& unlock) { UnlockNewChallengeLevel(unlock); }, owner);

  if (restartBtn) restartBtn->onClick.AddListener(*this, [this] { OnRestartClick(); });
  // The HUD's own listener does nothing: ChallengeEntry adds the one that opens
  // challenge mode.
  if (challengeBtn) challengeBtn->onClick.AddListener(*this, [] {});
  if (exitBtn) exitBtn->onClick.AddListener(*this, [this] { OnExitClick(); });
  if (nextLevelModel.button)
    nextLevelModel.button->onClick.AddListener(*this, [this] { OnSkipClick(); });
  if (undoModel.button) undoModel.button->onClick.AddListener(*this, [this] { OnUndoClick(); });
  if (addModel.button) addModel.button->onClick.AddListener(*this, [this] { OnAddClick(); });
  if (hintModel.button) hintModel.button->onClick.AddListener(*this, [this] { OnHintClick(); });

  // The balance and the state must be in place before RefreshProps below. Without this the props
  // would be judged by a default balance until the first UpdateMoney event arrives.
  if (const CoinManager* wallet = CoinManager::Instance()) lastBalance_.value = wallet->Coin();
  seenState_.value = GameManager::gameState;
  RefreshProps();
  ShowAssistBtns();
}

// Follows the steps of a level load or restart. Restarting and Restarted form a pair: the restart
// button is locked by the first and freed by the second, so a restart cannot be pressed into
// another one.
void UILevelPanel::ShowLevelStage(LevelHudStage stage) {
  switch (stage) {
    case LevelHudStage::Loading:
      // The failure and boss offer panels hide the props, so a new load has to bring them back.
      if (engine::Node* props = propPanel.Get()) props->SetActive(true);
      if (engine::Button* undo = undoModel.button.Get()) undo->SetInteractable(false);
      return;
    case LevelHudStage::TemplateStarted:
      nextLevelModel.Hide();
      return;
    case LevelHudStage::Restarting:
      if (engine::Node* props = propPanel.Get()) props->SetActive(true);
      nextLevelModel.Show();
      if (engine::Button* restart = restartBtn.Get()) restart->SetInteractable(false);
      return;
    case LevelHudStage::Restarted:
      if (engine::Button* restart = restartBtn.Get()) restart->SetInteractable(true);
      return;
  }
}

// Applies the assists setting to undo and hint together. It runs at Awake, on a level type event
// and when the setting changes.
void UILevelPanel::ShowAssistBtns() {
  if (AssistsSetting::IsOn()) {
    undoModel.Show();
    hintModel.Show();
    return;
  }
  undoModel.Hide();
  hintModel.Hide();
  // Switching assists off also removes a hint already on screen, whose button is now gone.
  if (LevelHint* hint = GetNode().GetComponent<LevelHint>()) hint->Hide();
}

// Fills one prop from the children under its path: the button itself, IconAD, Coin and RedPoint.
// The price text is written only here, so a later change of Cost would not show. The condition may
// be empty, as it is for the add prop.
void UILevelPanel::WireProp(PropModel& model, const char* path, std::function<bool()> condition) {
  const engine::Node& root = GetNode();
  const std::string base(path);
  model.button = FindWidget<engine::Button>(root, base);
  model.AdIcon = FindChild(root, base + "/IconAD");
  model.CostText = FindWidget<engine::Text>(root, base + "/Coin");
  if (model.CostText) model.CostText->text = std::to_string(model.Cost);
  model.Tips = FindChild(root, base + "/RedPoint");
  model.showCondition = std::move(condition);
}

void UILevelPanel::Update() {
  // The state is a plain static that sends no event of its own, so it is compared once per frame
  // and the props are refreshed only on a change.
  if (GameManager::gameState == seenState_.value) return;
  seenState_.value = GameManager::gameState;
  RefreshProps();
}

void UILevelPanel::UpdatePropBtn(UpdateMoney& money) {
  lastBalance_.value = money.count;
  RefreshProps();
}

void UILevelPanel::RefreshProps() {
  // Outside play nothing can be helped, so nothing may be paid for.
  const bool playing = GameManager::gameState == GameState::Playing;
  const bool advertMode = PropModel::AdvertMode();
  for (PropModel* model : *propModels) RefreshProp(*model, playing, advertMode);
  RefreshProp(hintModel, playing, advertMode);
}

// Decides whether one prop can be pressed and whether its advert icon shows, from the cached
// balance and the current mode. It leaves the visibility of the prop itself to the model's Show
// and Hide.
void UILevelPanel::RefreshProp(PropModel& model, bool playing, bool advertMode) {
  if (!model.button) return;
  // In advert mode too few coins do not block the button. At a cost of 50, a balance of 30 shows
  // the icon and a balance of 50 hides it.
  if (advertMode) {
    model.button->SetInteractable(playing);
    SetNodeActive(model.AdIcon, lastBalance_.value < static_cast<float>(model.Cost));
    return;
  }
  // Without adverts the balance must cover the price: 50 coins are enough for a cost of 50, 49 are
  // not.
  bool interactable = playing && lastBalance_.value >= static_cast<float>(model.Cost);
  if (&model == &undoModel) {
    const LevelManager* levels = Levels();
    // Undo also needs a move to take back. The test applies only while a level is loaded; before
    // that the balance and state decide alone.
    if (levels && levels->CurrentLevel() &&
        (!levels->levelMessage || !levels->levelMessage->lastMove))
      interactable = false;
  }
  model.button->SetInteractable(interactable);
  SetNodeActive(model.AdIcon, false);
}

void UILevelPanel::ChangeLevelBtns(LevelTypeEvent& levelTypeEvent) {
  switch (levelTypeEvent.type) {
    case LevelType::NormaLevel:
      SetNormalLevelBtns(true);
      SetChallengeLevelBtns(false);
      break;
    case LevelType::ChallengeEasyLevel:
    case LevelType::ChallengeHardLevel:
    case LevelType::BossLevel:
      SetNormalLevelBtns(false);
      SetChallengeLevelBtns(true);
      break;
    default:  // bonus levels keep whatever was shown
      break;
  }
}

void UILevelPanel::SetNormalLevelBtns(bool value) {
  for (const auto& node : *normalLevelBtns) SetNodeActive(node, value);
}

void UILevelPanel::SetChallengeLevelBtns(bool value) {
  for (const auto& node : *challengeLevelBtns) SetNodeActive(node, value);
}

// Only lights the dot; the event's content is not used.
void UILevelPanel::UnlockNewChallengeLevel(game::UnlockNewChallengeLevel& /*challengeLevel*/) {
  SetNodeActive(challengeBtnRedPoint, true);
}

void UILevelPanel::OnRestartClick() {
  UiSounds::Click();
  if (LevelManager* levels = Levels())
    levels->ReStartLevel();
  else
    engine::Log::Error("UILevelPanel: restart pressed but no LevelManager is live");
}

void UILevelPanel::OnExitClick() {
  UiSounds::Click();
  // The exit button goes at once, so the loss below is not reported twice. The next challenge or
  // boss LevelTypeEvent shows it again.
  SetChallengeLevelBtns(false);
  LevelManager* levels = Levels();
  if (!levels) {
    engine::Log::Error("UILevelPanel: exit pressed but no LevelManager is live");
    return;
  }
  // Read before the switch below, while the message still belongs to the level being left. Without
  // a message the numbers are sent as 0.
  const LevelMessage* message = levels->levelMessage.Get();
  const std::int32_t levelIndex = message ? message->levelIndex : 0;
  const std::int32_t step = message ? message->levelData.step : 0;
  const float limitTime = message ? message->levelData.limitTime : 0.0f;
  LevelEndInfo info(levels->levelType, levelIndex, false, step, limitTime, step, 0.0f, 3);
  // Leaving counts as a loss, reported before the way out is taken so that listeners hear of the
  // old level first.
  engine::EventBus::Of(*this).Send(info);
  switch (levels->levelType) {
    case LevelType::ChallengeEasyLevel:
    case LevelType::ChallengeHardLevel:
      UIManager::ShowPanel<ChallengePanel>();
      break;
    case LevelType::BossLevel:
      UIManager::HidePanel<ChallengePanel>();
      levels->ReStartLevel();
      break;
    default:
      break;
  }
}

// The common gate for paid props: it checks the state, clicks, then leaves payment or advert to
// the model, along with the action to run. As the action may run later than the press, callers
// must not rely in it on things checked here.
void UILevelPanel::UseProp(PropModel& model, std::function<void()> action) {
  // Checked before payment: a prop pressed after the level was decided would
  // otherwise take its price and then do nothing.
  if (GameManager::gameState != GameState::Playing) return;
  UiSounds::Click();
  model.AdBtnAction(std::move(action));
}

void UILevelPanel::OnSkipClick() {
  engine::EventBus* bus = &engine::EventBus::Of(*this);  // lives as long as the engine
  UseProp(nextLevelModel, [bus] {
    // Checked again because the level may have been decided between the press and this call; a
    // second result would then be sent.
    if (GameManager::gameState != GameState::Playing) return;
    RainBow rainBow;
    bus->Send(rainBow);
    // Set before LevelState goes out, so its listeners already find the level completed, and a
    // repeated skip stops at the check above.
    GameManager::gameState = GameState::Completed;
    LevelState won;
    bus->Send(won);
  });
}

void UILevelPanel::OnUndoClick() {
  // Nothing to put back: no coins taken, no advert shown for nothing.
  const LevelManager* current = Levels();
  if (!current || !current->levelMessage || !current->levelMessage->lastMove) return;
  // Held as a Ref, not a bare pointer, so the action can tell whether the hint component still
  // exists when it runs.
  const engine::Ref<LevelHint> hint(GetNode().GetComponent<LevelHint>());
  UseProp(undoModel, [hint] {
    // The manager and message are fetched afresh, since the level seen at the press may have been
    // replaced by now.
    const LevelManager* levels = Levels();
    if (levels && levels->levelMessage) levels->levelMessage->CancelMove();
    if (LevelHint* h = hint.Get()) h->AfterUndo();
  });
}

void UILevelPanel::OnAddClick() {
  UseProp(addModel, [] {});
}

// Searches first and charges afterwards, so the player pays only for a hint that exists. With no
// level nothing happens, and the news that no win was found is free.
void UILevelPanel::OnHintClick() {
  LevelHint* hint = GetNode().GetComponent<LevelHint>();
  if (!hint) {
    engine::Log::Error("UILevelPanel on \"" + GetNode().Path() +
                       "\": the hint was pressed but the HUD has no LevelHint; add one beside "
                       "the UILevelPanel in the scene");
    return;
  }
  if (GameManager::gameState != GameState::Playing) return;
  // Already paid for and still on screen: nothing new to show, nothing to charge.
  if (hint->IsShowing()) return;
  LevelHint::Answer answer = hint->Find();
  if (answer.lookup == LevelHint::Lookup::NoLevel) return;
  if (answer.lookup == LevelHint::Lookup::NoWin) {
    UiSounds::Click();
    hint->ShowNoWin();
    return;
  }
  const engine::Ref<LevelHint> shower(hint);
  // The answer found above travels with the action, so the hint paid for is the one shown and no
  // second search is made. UseProp takes a std::function, so Answer has to stay copyable.
  UseProp(hintModel, [shower, answer = std::move(answer)] {
    if (LevelHint* h = shower.Get()) h->Show(answer);
  });
}

}  // namespace game

namespace game {

// Turns the step bar's last-move warning on or off. The bar is the parent of the step count text;
// without that text nothing happens and the warning state stays unchanged.
void UILevelPanel::WarnLastMove(bool lastMove) {
  engine::Node* bar = stepNumText ? stepNumText->GetNode().Parent() : nullptr;
  // Repeated calls with the same value end here, so the pulse is not started over.
  if (!bar || lastMove == warning_.value) return;
  warning_.value = lastMove;
  // The warning keeps the bar's own alpha, and barColor_, saved in Awake, restores the normal
  // look.
  if (engine::Image* image = bar->GetComponent<engine::Image>())
    image->SetColor(lastMove ? engine::Color(0.91f, 0.30f, 0.24f, barColor_.a) : barColor_);
  // Ends an earlier pulse in both directions: a new one must not run on top of it, and a withdrawn
  // warning must not go on beating.
  pulse_.value.Kill(true);
  // Three beats of the bar, so the eye finds the count before the move is spent.
  if (lastMove)
    pulse_.value = engine::TweenEngine::Of(*this)
                       .PunchScale(*bar, engine::Vec3(0.18f, 0.18f, 0.0f), 0.5f, 2, 1.0f)
                       .SetLoops(3);
}

}  // namespace game
