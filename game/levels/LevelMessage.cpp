/*
 * Runs one level copy from creation to its end: frames the camera, counts moves and coins from bus
 * events, and keeps a stack of moves for undo. Counting and undo meet in SetLevelStep, which takes
 * a positive count for a move and a negative one for a move given back. GameManager::gameState is
 * shared by the rest: the skip offer, the delayed fail and undo act just while it is Playing, so
 * the first code to set Fail shuts the others out. Awake must precede Start, whose first refresh
 * reads the limit in levelData.
 */
#include "game/levels/LevelMessage.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/MainCameraController.h"
#include "game/common/NameCode.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelMoney.h"
#include "game/core/LevelState.h"
#include "game/guide/GuideManager.h"
#include "game/plug/PlugManager.h"
#include "game/ui/UILevelPanel.h"

namespace game {

void LevelMessage::Awake() {
  if (UILevelPanel* hud = UILevelPanel::Instance())
    if (engine::Button* undo = hud->undoModel.button.Get()) undo->SetInteractable(false);
  levelData.Init(GetNode());
  SetLevelCarmeraTarget();
}

// Takes the bounding box of the markers on x and z and puts a new target node at its middle.
// Markers spanning x -3 to 5 and z -2 to 4 give (1, 0, 1 + cameraOffsetZ).
void LevelMessage::SetLevelCarmeraTarget() {
  engine::Node* range = levelData.SetCarmerRange.Get();
  if (!range) return;
  bool first = true;
  bool any = false;
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  float minZ = minX;
  float maxZ = maxX;
  range->VisitDepthFirst(false, [&](const engine::Node& marker) {
    if (first) {  // the range node itself only holds the markers
      first = false;
      return true;
    }
    const engine::Vec3 p = marker.Position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
    any = true;
    return true;
  });
  // Without markers the bounds still hold their extreme start values, so no target is made and the
  // camera keeps its framing.
  if (!any) return;

  engine::Node* target = GetNode().CreateChild(NameCode::PreCameraTarget);
  target->SetPosition(
      engine::Vec3((maxX + minX) * 0.5f, 0.0f, (maxZ + minZ) * 0.5f + cameraOffsetZ));
  screenMidPoint = target->Position();

  FollowTarget follow;
  follow.target = target;
  const engine::Camera* main = engine::Camera::Main();
  // The view size comes from the width in x alone: a width of 8 gives 7 for an orthographic camera
  // and (8 + 4) * 1.5 = 18 otherwise, also when there is no main camera.
  if (main && main->orthographic) {
    follow.fieldOfView = maxX - minX - 1.0f;
    engine::Log::Info("正交相机");
  } else {
    follow.fieldOfView = (maxX - minX + 4.0f) * 1.5f;
  }
  if (MainCameraController* camera = MainCameraController::Instance()) camera->SetCamera(follow);
}

void LevelMessage::Start() {
  engine::EventBus& bus = engine::EventBus::Of(*this);
  const engine::Component& owner = *this;
  bus.Register<LevelMoney>(std::function<void(LevelMoney&)>(
                               [this](LevelMoney& money) { currentLevelMoney += money.count; }),
                           owner);
  bus.Register<LevelStep>(
      std::function<void(LevelStep&)>([this](LevelStep& levelStep) { SetLevelStep(levelStep); }),
      owner);

  UILevelPanel* hud = UILevelPanel::Instance();
  engine::Text* label = hud ? hud->stepNumText.Get() : nullptr;
  engine::Node* bar = label ? label->GetNode().Parent() : nullptr;
  if (levelData.levelLimit == LevelLimit::Step) {
    if (bar) bar->SetActive(true);
    // A step of 0 writes the label and the last-move warning through the normal path without using
    // up a move.
    LevelStep refresh(0);
    SetLevelStep(refresh);
  } else if (bar) {
    bar->SetActive(false);
  }
  engine::StartRoutine(*this, OfferSkipAfterTips());
}

engine::Routine LevelMessage::OfferSkipAfterTips() {
  engine::Wait tipsDelay = engine::Wait::Seconds(tipsTime);
  co_await tipsDelay;
  // The level may have been won or lost during the wait, so the state is read again after it.
  if (GameManager::gameState != GameState::Playing) co_return;
  if (UILevelPanel* hud = UILevelPanel::Instance()) hud->nextLevelModel.Show();
}

// Counts the live entries of allPlugs; entries whose plug is gone are left out, and a level
// without a manager gives 0.
int LevelMessage::PlugsStillOff() const {
  const PlugManager* plugs = levelData.plugManager.Get();
  if (!plugs) return 0;
  return static_cast<int>(std::count_if(plugs->allPlugs.begin(), plugs->allPlugs.end(),
                                        [](const auto& plug) { return plug.IsAlive(); }));
}

void LevelMessage::SetLevelStep(LevelStep& levelStep) {
  // Counted under every limit (the stars measure unlimited levels too); an undo gives one back.
  movesMade_ = std::max(0, movesMade_ + levelStep.count);
  if (levelData.levelLimit != LevelLimit::Step) return;
  // A negative count raises the remainder: with 2 left, a move gives 1 and undoing it gives 2
  // again.
  levelData.step -= levelStep.count;
  if (levelData.step <= 0) {
    if (GameManager::gameState == GameState::Playing) {
      // Fail is set before the event goes out, so its handlers already see the level as decided,
      // and it is set even when the message is held back.
      GameManager::gameState = GameState::Fail;
      // With two or more plugs off even a perfect last move leaves one off: lost now.
      // With one off, the plug in hand may still win; its release decides.
      if (PlugsStillOff() >= 2)
        engine::EventBus::Of(*this).Send(LevelState(std::string(NameCode::TipsOutOfMoves)));
    }
    levelData.step = 0;
  }
  UILevelPanel* hud = UILevelPanel::Instance();
  if (engine::Text* label = hud ? hud->stepNumText.Get() : nullptr)
    label->text =
        engine::TextFormat::Fill(NameCode::TipsMoves, {{"n", std::to_string(levelData.step)}});
  // Called with false for other values too, so an undo from 1 back to 2 withdraws the warning.
  if (hud) hud->WarnLastMove(levelData.step == 1);
}

void LevelMessage::NextGuide(GuideStep* guideStep) {
  if (guideCount <= 0) return;
  if (GuideManager* guide = GuideManager::Instance()) guide->NextStep(guideStep);
}

void LevelMessage::DelayFail(const std::string& msg) {
  engine::StartRoutine(*this, FailLater(msg));
}

// Takes msg by value because the routine outlives the caller's string. Of several pending fails,
// the first to wake sets Fail and the later ones end silently.
engine::Routine LevelMessage::FailLater(std::string msg) {
  engine::Wait delay = engine::Wait::Seconds(2.0f);
  co_await delay;
  if (GameManager::gameState != GameState::Playing) co_return;
  GameManager::gameState = GameState::Fail;
  engine::EventBus::Of(*this).Send(LevelState(msg));
}

void LevelMessage::RecordMove(MoveRecord move) {
  if (!move.plug) return;
  moves_.push_back(std::move(move));
  AnnounceLastMove();
}

void LevelMessage::CancelMove() {
  // After the win (or a loss) the level is decided: the winning move is final.
  if (GameManager::gameState != GameState::Playing) return;
  bool putBack = false;
  // Drops records from the newest down until one can be restored. If the newest plug is gone and
  // the one before it is not, both records go but just one move is given back.
  while (!moves_.empty() && !putBack) {
    const MoveRecord move = std::move(moves_.back());
    moves_.pop_back();
    putBack = move.Restore();  // a plug gone since is skipped
  }
  if (putBack) {
    LevelStep givenBack(-1);
    SetLevelStep(givenBack);
  }
  // Runs even when nothing was put back, since records may have been dropped and lastMove must not
  // name one of them.
  AnnounceLastMove();
}

void LevelMessage::AnnounceLastMove() {
  lastMove = moves_.empty() ? engine::Ref<PlugCtrl>() : moves_.back().plug;
  if (UILevelPanel* hud = UILevelPanel::Instance()) hud->RefreshProps();
}
void LevelMessage::SetLastMoveCar() {}

void LevelMessage::NextPart() {
  if (MainCameraController* camera = MainCameraController::Instance()) camera->GoToNextLevelPart();
}

void LevelMessage::NextPart(int /*index*/) {
  NextPart();
}

}  // namespace game
