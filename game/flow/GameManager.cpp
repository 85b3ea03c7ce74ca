/*
 * Carries a run from launch to end panel. Awake settles the SDK choices before Start passes them
 * on, and the SDK's ready callback, or an exception during its start, sets Playing and starts the
 * stored level. A result must be in gameState before a LevelState notice is raised, because the
 * handler picks its panel from that state and not from the notice. Showing a result moves the
 * state on to ShowEndPanel, so a repeated notice finds nothing to do. InitLevelData resets the
 * shared managers after a success and before the level keys change level.
 */
#include "game/flow/GameManager.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/services/LaunchSettings.h"
#include "engine/ui/Text.h"
#include "game/camera/MainCameraController.h"
#include "game/common/NameCode.h"
#include "game/guide/GuideManager.h"
#include "game/made/LevelCodePlayer.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/props/GridManager.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIChallengeSuccess.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Overrides `out` only when the setting is present and matches a listed name exactly, case
// included: "MaxAd" is taken, "maxad" is logged with the list of accepted names and leaves `out`
// as the scene set it.
template <class E, std::size_t N>
void ApplyChoice(const engine::LaunchSettings& settings, std::string_view key,
                 const std::array<std::pair<E, std::string_view>, N>& choices, E& out) {
  const std::optional<std::string> value = settings.Find(key);
  if (!value) return;
  for (const auto& [choice, name] : choices) {
    if (*value == name) {
      out = choice;
      return;
    }
  }
  std::string names;
  for (const auto& [choice, name] : choices)
    names += (names.empty() ? "" : ", ") + std::string(name);
  engine::Log::Error("GameManager: the launch setting " + std::string(key) + " = \"" + *value +
                     "\" is not one of " + names + "; keeping the scene's choice");
}

constexpr std::array<std::pair<DataAnalyticsSDK, std::string_view>, 3> kAnalyticsChoices{{
    {DataAnalyticsSDK::None, "None"},
    {DataAnalyticsSDK::MD, "MD"},
    {DataAnalyticsSDK::Osprey, "Osprey"},
}};
constexpr std::array<std::pair<ADSDK, std::string_view>, 2> kAdChoices{{
    {ADSDK::None, "None"},
    {ADSDK::MaxAd, "MaxAd"},
}};

}  // namespace

void GameManager::Awake() {
  SingletonManager<GameManager>::Awake();
  if (Instance() != this) return;  // a second game manager must not answer LevelState too
  engine::Engine* running = GetNode().GetEngine();
  if (running) {
    running->application.targetFrameRate = 120;
    if (const auto* settings = running->FindService<engine::LaunchSettings>()) {
      ApplyChoice(*settings, "SDK", kAnalyticsChoices, SDK);
      ApplyChoice(*settings, "AD", kAdChoices, AD);
    }
  }
  // Ends with the manager itself, whatever becomes of its node.
  engine::EventBus::Of(*this).Register<LevelState>(
      std::function<void(LevelState&)>(
          [this](LevelState& levelState) { ChangeGameState(levelState); }),
      *this);
}

void GameManager::Start() {
  InitSDK();
}

// Each level key resets the shared data before it asks for a level. The order matters because the
// reset empties the guide's step list, and steps of the new level that had already joined would be
// lost.
void GameManager::Update() {
  engine::Engine* running = GetNode().GetEngine();
  if (!running) return;
  const engine::Input& input = running->input;
  LevelManager* levels = LevelManager::Instance();
  if (input.GetKeyDown(engine::KeyCode::H)) {
    InitLevelData();
    if (levels) levels->PreviousLevel();
  }
  if (input.GetKeyDown(engine::KeyCode::J)) {
    InitLevelData();
    if (levels) levels->NextLevel();
  }
  if (input.GetKeyDown(engine::KeyCode::K)) {
    InitLevelData();
    if (levels) levels->ReStartLevel();
  }
  // Counts whatever gameState is. With the default interAdTime of 60, CheckPlayAd turns true once
  // this reaches 60 seconds.
  gameTime += running->time.DeltaTime();
}

void GameManager::InitSDK() {
  // The ready callback may run after this manager is gone, so it holds a Ref and checks it instead
  // of capturing `this`.
  const engine::Ref<GameManager> alive(this);
  try {
    SDKManager::Instance().Init(SDK, AD, [alive] {
      if (GameManager* manager = alive.Get()) manager->MrdReadyAction();
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SDK实例化失败:") + e.what());
    gameState = GameState::Playing;
    StartStoredLevel();
  } catch (...) {
    engine::Log::Error("SDK实例化失败:unknown error");
    gameState = GameState::Playing;
    StartStoredLevel();
  }
}

void GameManager::MrdReadyAction() {
  gameState = GameState::Playing;
  StartStoredLevel();
}

void GameManager::StartStoredLevel() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    // A scene without levels (the template's demo board) plays as it is laid out.
    engine::Log::Info(
        "GameManager: the scene has no LevelManager, so no level is loaded; the scene plays "
        "as it is laid out");
    return;
  }
  levels->StartLevel();
  // A level code given at launch is played over the stored level, once.
  engine::Engine* running = GetNode().GetEngine();
  // Settings are looked up through `running`, so a code can be present only when `running` is not
  // null; the dereference in the Play call below relies on that.
  const auto* settings = running ? running->FindService<engine::LaunchSettings>() : nullptr;
  const std::optional<std::string> code = settings ? settings->Find("LevelCode") : std::nullopt;
  if (!code || levelCodePlayed_) return;
  // Set before the attempt, so a code that cannot be played is reported once and not tried again
  // at a later start.
  levelCodePlayed_ = true;
  std::string problem;
  if (!LevelCodePlayer::Play(*running, *code, problem))
    engine::Log::Error("GameManager: the level code " + *code + " cannot be played: " + problem +
                       "; the stored level stays");
}

void GameManager::ChangeGameState(GameState state) {
  gameState = state;
}

// Reads the static gameState, which the sender must have set beforehand. While the state is
// Playing, or already ShowEndPanel, the notice has no effect.
void GameManager::ChangeGameState(LevelState& levelState) {
  if (gameState == GameState::Completed) {
    Success(levelState);
  } else if (gameState == GameState::Fail) {
    LevelFail(levelState);
  }
}

void GameManager::Success(LevelState& /*levelState*/) {
  if (gameState != GameState::Completed) return;
  // Leaving Completed at once is what makes a second notice for the same win fall through without
  // another panel or analytics report.
  gameState = GameState::ShowEndPanel;
  InitLevelData();
  LevelManager* levels = LevelManager::Instance();
  // Levels of another type get the challenge panel and return before the analytics call, so
  // completion is reported for normal levels only. A scene without a LevelManager counts as normal
  // and reports level 1.
  if (levels && levels->levelType != LevelType::NormaLevel) {
    UIManager::ShowPanel<UIChallengeSuccess>();
    return;
  }
  UIManager::ShowPanel<UILevelSuccess>();
  SDKManager::Instance().DataAnalytics().NotifyLevelCompleted(levels ? levels->levelNum : 1);
}

std::string GameManager::FailMessage(const LevelState& levelState) {
  // A text that is set wins even if it is empty; the moves check below applies only when the
  // notice carries none.
  if (levelState.msg) return *levelState.msg;
  // A failure notice without a text (a plug sent home after the last move, for
  // instance) still says why when the moves ran out.
  const LevelManager* levels = LevelManager::Instance();
  const LevelMessage* message = levels ? levels->levelMessage.Get() : nullptr;
  // The level must be limited by steps: with that limit and step at 0 the text is TipsOutOfMoves,
  // while the same 0 under another kind of limit gives an empty text.
  if (message && message->levelData.levelLimit == LevelLimit::Step && message->levelData.step <= 0)
    return NameCode::TipsOutOfMoves;
  return "";
}

// Mirrors Success for a lost level, but does not call InitLevelData, so the shared managers keep
// their data behind the panel.
void GameManager::LevelFail(LevelState& levelState) {
  if (gameState != GameState::Fail) return;
  gameState = GameState::ShowEndPanel;
  const std::string text = FailMessage(levelState);
  LevelManager* levels = LevelManager::Instance();
  if (levels && levels->levelType != LevelType::NormaLevel) {
    if (UIChallengeFail* panel = UIManager::GetPanel<UIChallengeFail>()) {
      // The text goes in before Show, so the panel opens with this failure's message and not the
      // one left from an earlier failure.
      if (engine::Text* label = panel->msg.Get()) label->text = text;
      panel->Show();
    }
    return;
  }
  if (UILevelFail* panel = UIManager::GetPanel<UILevelFail>()) {
    if (engine::Text* label = panel->msg.Get()) label->text = text;
    panel->Show();
  }
  SDKManager::Instance().DataAnalytics().NotifyLevelFailed(levels ? levels->levelNum : 1);
}

// Resets whichever shared managers the scene has. One that is absent is noted and skipped, so the
// others are still reset.
void GameManager::InitLevelData() {
  UIManager::HidePanel<UILevelTimeSlider>();
  if (GridManager* grid = GridManager::Instance()) {
    grid->InitData();
  } else {
    TellMissingOnce(MissingPart::Grid, "GridManager");
  }
  if (MainCameraController* camera = MainCameraController::Instance()) {
    camera->Init();
  } else {
    TellMissingOnce(MissingPart::Camera, "MainCameraController");
  }
  if (GuideManager* guide = GuideManager::Instance()) {
    guide->Init();
  } else {
    TellMissingOnce(MissingPart::Guide, "GuideManager");
  }
}

void GameManager::TellMissingOnce(MissingPart part, const char* type) {
  // A scene may leave these out on purpose (the demo board has no guide); the debug
  // keys reset levels often, so it is said once, not on every press.
  bool& told = toldMissing_[static_cast<std::size_t>(part)];
  if (told) return;
  told = true;
  engine::Log::Info(std::string("GameManager.InitLevelData: no ") + type +
                    " in the scene; what it resets is left as it is");
}

}  // namespace game
