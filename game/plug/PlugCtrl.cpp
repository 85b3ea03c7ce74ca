/*
 * Carries a plug through a gesture: a press unplugs and lifts it, a drag follows the pointer, and
 * a release counts a step, then leaves the plug to its pin, sends it home or turns it. Other parts
 * report through ShowFit, SetPowered and SetBlocked, and OnMouseUp weighs the fit and blocked
 * marks together. Init comes first, since it finds the children, resting colour and home position
 * used later. When a release loses the level, FixedUpdate holds the notice back until the plug has
 * settled. StopForUndo clears motion and power before RestForUndo restores a former pose.
 */
#include "game/plug/PlugCtrl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/audio/AudioManager.h"
#include "game/audio/VibratorManager.h"
#include "game/common/ExtendTools.h"
#include "game/common/NameCode.h"
#include "game/core/FuncManager.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelState.h"
#include "game/core/LevelStep.h"
#include "game/guide/GuideStep.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/Equipment.h"
#include "game/plug/PlugCollision.h"
#include "game/plug/PlugLine.h"
#include "game/plug/PlugPin.h"
#include "game/plug/PlugSocket.h"
#include "game/plug/SkinManager.h"
#include "game/rules/PlugRules.h"

namespace game {

using engine::Vec3;

namespace {
// Fixed steps a plug at rest waits before a lost level is announced: one for
// the pin to see where it now stands, one for the notice.
constexpr int kRestSteps = 2;
// A pin that fits is pulled in over several steps when moveSpeed is low; the
// notice waits for it, but not for ever.
constexpr int kMostSnapSteps = 100;

// Tween callbacks hold a Ref and come through here, so one that fires after the plug is gone does
// nothing.
template <class F>
void WithPlug(const engine::Ref<PlugCtrl>& self, F&& action) {
  if (PlugCtrl* plug = self.Get()) action(*plug);
}
}  // namespace

void PlugCtrl::Start() {
  Init();
}

void PlugCtrl::Init() {
  audioManager = FuncManager::GetManager<AudioManager>();
  plugPin = GetNode().GetComponentInChildren<PlugPin>();
  plugCollision = GetNode().GetComponentInChildren<PlugCollision>();
  // Emptied first so that a second Init does not list the same sockets twice, which would distort
  // the count in CheckMovable.
  selfPlugSockets.clear();
  for (PlugSocket* socket : GetNode().GetComponentsInChildren<PlugSocket>())
    selfPlugSockets.emplace_back(socket);
  line = GetNode().GetComponentInChildren<PlugLine>();

  if (PlugLine* cable = line.Get()) {
    Equipment* device = equipment.Get();
    cable->Init(&GetNode(), device ? device->NodePtr() : nullptr);
    // Drawn once here because this class otherwise redraws the cable just when the plug moves or
    // is put back.
    cable->UpdateLine();
  }

  if (plugType == PlugType::Normal) {
    for (const auto& socket : selfPlugSockets)
      if (PlugSocket* s = socket.Get()) s->GetNode().SetActive(false);
  } else {
    // A strip's sockets accept nothing until the strip itself is powered.
    for (const auto& socket : selfPlugSockets) {
      if (PlugSocket* s = socket.Get()) {
        s->holeType = selfPlugSocketHoleType;
        s->SetMaterial();
        s->Close();
      }
    }
  }

  facade = GetNode().FindChild("Facade");
  pin = GetNode().FindChild(NameCode::ObjPin);
  if (!pin) engine::Log::Error("未找到插针");

  engine::Node* body = facade.Get();
  fitMark = body ? body->FindChild("FitMark") : nullptr;
  misfitMark = body ? body->FindChild("MisfitMark") : nullptr;
  meshRenderer = body ? body->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  if (!body || !meshRenderer)
    engine::Log::Error("PlugCtrl on \"" + GetNode().Path() +
                       "\" has no child \"Facade\" with a MeshRenderer: the plug keeps one look");
  guideStep = GetNode().GetComponent<GuideStep>();
  // Read before InitState below, whose NormalColor paints initColor onto the material; in the
  // other order the scene's own colour would be lost.
  if (engine::MeshRenderer* renderer = meshRenderer.Get())
    initColor = renderer->GetMaterial().GetColor();

  InitState();

  const Vec3 euler = GetNode().EulerAngles();
  turnTarget = Vec3(engine::NormalizeAngle360(euler.x), engine::NormalizeAngle360(euler.y),
                    engine::NormalizeAngle360(euler.z));
  // Home is wherever the plug stands now, so Init must run before anything moves it.
  // ReturnInitPosition travels to this point, and ClickRotation lowers the plug to initY.
  initPostion = GetNode().Position();
  initY = initPostion.y;
}

// Leaves mouseDown, isMoveing and outOfMovesPending alone; the gesture methods, StopForUndo and
// FixedUpdate look after those.
void PlugCtrl::InitFlags() {
  isTweenMoveing = false;
  collisionState = PlugCollisionState::No;
  matchState = PlugMatchState::No;
  plugState = PlugState::Off;
}

void PlugCtrl::InitState() {
  InitFlags();
  NormalColor();
}

bool PlugCtrl::CheckMovable() const {
  if (GameManager::gameState != GameState::Playing) return false;
  // Counts the plug's own sockets that are in use. With three sockets and two of them On, CanLift
  // is given 3 and 2; a normal plug without sockets gives 0 and 0.
  const int taken = static_cast<int>(
      std::count_if(selfPlugSockets.begin(), selfPlugSockets.end(), [](const auto& socket) {
        const PlugSocket* s = socket.Get();
        return s && s->plugState == PlugState::On;
      }));
  return PlugRules::CanLift(plugType, static_cast<int>(selfPlugSockets.size()), taken);
}

// Mark and colour change together, so what the player sees agrees with what OnMouseUp will decide
// from matchState.
void PlugCtrl::ShowFit(bool fits) {
  matchState = fits ? PlugMatchState::Yes : PlugMatchState::No;
  if (fits)
    MatchColor();
  else
    ErrorColor();
}

void PlugCtrl::ShowLifted() {
  matchState = PlugMatchState::No;
  PressColor();
}

void PlugCtrl::SetPowered(bool powered) {
  plugState = powered ? PlugState::On : PlugState::Off;
}

void PlugCtrl::SetBlocked(bool blocked) {
  collisionState = blocked ? PlugCollisionState::Yes : PlugCollisionState::No;
}

void PlugCtrl::StopForUndo() {
  // The tweens go first: a trip home left running would keep moving the plug and reset its state
  // after the undo had placed it.
  plugTween.Kill();
  turnTween.Kill();
  returnTween.Kill();
  // Out of the socket the move put it into: that socket is free again, the
  // device goes dark, a strip's own sockets close.
  if (plugState == PlugState::On) Unplug();
  mouseDown = false;
  isMoveing = false;
  // Otherwise FixedUpdate could still announce a loss that the undo has just taken back.
  outOfMovesPending = false;
  // Has to follow the Unplug above: InitState sets plugState to Off, and the test for On would
  // then skip the unplugging.
  InitState();
  // InitState has tinted whatever material the plug wears; this swaps the base material back in
  // and tints that one.
  RestColor();
}

void PlugCtrl::RestForUndo(const Vec3& position, const Vec3& turn, PlugSocket* touched,
                           PlugSocket* socketIn) {
  GetNode().SetPosition(position);
  GetNode().SetEulerAngles(turn);
  // Kept in step with the node, or the next click would add its quarter turn to the goal of the
  // undone move.
  turnTarget = turn;
  PlugPin* pinOfPlug = plugPin.Get();
  if (pinOfPlug) pinOfPlug->plugSocketTouched = touched;
  if (pinOfPlug && socketIn) {
    // Counted first, as a plug-in is; the position before a move was no win, so this
    // never decides the level. No spark, sound or guide step: nothing new happened.
    pinOfPlug->plugSocketTouched = socketIn;
    pinOfPlug->SwitchOn(PlugPin::Effects::Quiet);
  }
  // The pose was set directly, with no tween to redraw the cable along the way.
  RefreshLine();
}

void PlugCtrl::OnMouseDown() {
  // A gesture refused at its release leaves no record for a later one to count.
  pickedUpFrom_.reset();
  if (!CheckMovable()) return;
  // Captured before InitFlags, Unplug and MoveUp change anything, so that the record describes the
  // plug as it stood before the move.
  pickedUpFrom_ = MoveRecord::Capture(*this);
  InitFlags();
  mouseDown = true;
  NormalColor();
  Unplug();
  MoveUp();
  if (AudioManager* audio = audioManager.Get())
    audio->PlayAudioEffect(AudioClipType::ClickPlug, 0.2f, false);
  VibratorManager::Trigger(*this, 1);
}

// Shared by a pick-up and an undo. A strip closes its own sockets as well, as the rule is asked
// here for the unpowered case, and then the pin lets go of its socket.
void PlugCtrl::Unplug() {
  NormalColor();
  if (plugType == PlugType::PowerStrip && !PlugRules::OwnSocketsOpen(false))
    for (const auto& socket : selfPlugSockets)
      if (PlugSocket* s = socket.Get()) s->Close();
  if (PlugPin* pinOfPlug = plugPin.Get()) pinOfPlug->SwitchOff();
}

void PlugCtrl::MoveUp() {
  // Only the height is tweened: a drag that starts during the lift moves the
  // plug across the table at the same time instead of being pinned in place.
  const float top = GetNode().Position().y + offsetY;
  const engine::Ref<PlugCtrl> self(this);
  plugTween = engine::TweenEngine::Of(*this)
                  .MoveAxis(GetNode(), engine::Axis::Y, top, tapTime)
                  .SetEase(engine::Ease::OutQuint)
                  .OnUpdate([self] { WithPlug(self, [](PlugCtrl& p) { p.RefreshLine(); }); })
                  .OnComplete([self] {
                    WithPlug(self, [](PlugCtrl& p) {
                      // Holding the press for the whole tapTime counts as a move even without a
                      // drag. A shorter press released without dragging leaves isMoveing false,
                      // which is how OnRelease can tell a tap.
                      p.isMoveing = true;
                      p.PressColor();
                    });
                  });
}

void PlugCtrl::OnMouseDrag() {
  if (!CheckMovable()) return;
  // Once set, the flag stays up until the release, so the plug keeps closing in on a pointer that
  // has stopped.
  if (ExtendTools::CheckMouseDrag(OwnEngine())) isMoveing = true;
  if (isMoveing) FollowMouse();
}

void PlugCtrl::FollowMouse() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Engine& engine = OwnEngine();
  engine::Node& node = GetNode();
  const Vec3 current = node.Position();
  // The pointer has no depth of its own; using the plug's makes the world point below lie as far
  // from the camera as the plug does.
  const float depth = camera->WorldToScreenPoint(current).z;
  const engine::Vec2 pointer = engine.input.MousePosition();
  const Vec3 target =
      camera->ScreenToWorldPoint(Vec3(pointer.x, pointer.y, depth)) + Vec3(0.0f, 0.0f, offsetZ);
  // Closes a share of the remaining gap: 0.02 s at moveSpeed 10 gives 0.2, a fifth of the way per
  // call. The clamp to 1 keeps a slow frame from throwing the plug past the pointer.
  const float t = std::clamp(engine.time.DeltaTime() * moveSpeed, 0.0f, 1.0f);
  node.SetPosition(current + (target - current) * t);
  RefreshLine();
}

void PlugCtrl::OnMouseUp() {
  if (!CheckMovable()) return;
  // Sent before the outcome is handled: CheckMovable has just required Playing, so the Fail that
  // NoticeOutOfMoves looks for can arise only after that check.
  if (auto* bus = engine::EventBus::FindOf(*this)) bus->Send(LevelStep(1));
  if (pickedUpFrom_)
    if (LevelMessage* level = GetNode().GetComponentInParent<LevelMessage>())
      level->RecordMove(std::move(*pickedUpFrom_));
  // Moving the record out does not empty its holder, and with no LevelMessage above it was not
  // moved at all; clearing covers both cases.
  pickedUpFrom_.reset();
  mouseDown = false;
  // Stops a lift still under way, whose completion would set isMoveing for a gesture that is
  // already over.
  plugTween.Kill();
  const PlugRules::Release outcome = PlugRules::OnRelease(
      matchState == PlugMatchState::Yes, collisionState == PlugCollisionState::Yes, isMoveing);
  if (outcome != PlugRules::Release::PlugIn) {
    NoticeOutOfMoves();
    if (outcome == PlugRules::Release::GoHome)
      ReturnInitPosition();
    else
      ClickRotation();
  }
  // Otherwise the plug is over a socket it fits: the pin pulls it in.
  isMoveing = false;
}

void PlugCtrl::NoticeOutOfMoves() {
  if (GameManager::gameState == GameState::Fail) {
    // The level is lost unless this very move still plugs the plug in: wait
    // for the turn or the trip home and for the pin to have its say.
    outOfMovesPending = true;
    // The count starts afresh for this release, so steps left from an earlier wait cannot shorten
    // it.
    settledSteps_ = 0;
    return;
  }
  if (auto* bus = engine::EventBus::FindOf(*this))
    bus->Send(LevelState(std::string(NameCode::TipsOutOfMoves)));
}

void PlugCtrl::FixedUpdate() {
  if (!outOfMovesPending) return;
  if (GameManager::gameState != GameState::Fail || plugState == PlugState::On) {
    outOfMovesPending = false;  // won after all, or decided elsewhere
    return;
  }
  // Any movement or a new hold restarts the count, so the steps counted are steps at rest in a
  // row.
  if (IsTurningOrReturning() || mouseDown) {
    settledSteps_ = 0;
    return;
  }
  ++settledSteps_;
  // A plug that does not fit is announced on its second step at rest. One that fits and is not
  // blocked keeps waiting, until either plugState turns On and the check above drops the notice,
  // or the count reaches 100 and the notice goes out.
  const bool beingPulledIn = matchState == PlugMatchState::Yes &&
                             collisionState == PlugCollisionState::No &&
                             settledSteps_ < kMostSnapSteps;
  if (settledSteps_ < kRestSteps || beingPulledIn) return;
  outOfMovesPending = false;
  if (auto* bus = engine::EventBus::FindOf(*this))
    bus->Send(LevelState(std::string(NameCode::TipsOutOfMoves)));
}

bool PlugCtrl::IsTurningOrReturning() const {
  return turnTween.IsActive() || returnTween.IsActive() || isTweenMoveing;
}

void PlugCtrl::ClickRotation() {
  // Adds to the stored goal, not to the node's present angle, so a click during a turn still ends
  // on a full quarter. From 280 the goal becomes 370, normalised to 10, and the Shortest mode
  // carries the node onward by 90 instead of back by 270.
  turnTarget.y = engine::NormalizeAngle360(turnTarget.y + 90.0f);
  auto& tweens = engine::TweenEngine::Of(*this);
  engine::Node& node = GetNode();
  const engine::Ref<PlugCtrl> self(this);
  // The press has lifted the plug, so it sinks to its starting height while it turns; both tweens
  // share the duration turnSeed.
  turnTween = tweens.Sequence()
                  .Append(tweens.MoveAxis(node, engine::Axis::Y, initY, turnSeed)
                              .SetEase(engine::Ease::OutQuint))
                  .Join(tweens.Rotate(node, turnTarget, turnSeed, engine::RotateMode::Shortest)
                            .SetEase(engine::Ease::Linear))
                  .OnUpdate([self] { WithPlug(self, [](PlugCtrl& p) { p.RefreshLine(); }); });
}

// Restores the position alone: the plug keeps the turn it has, and turnTarget stays valid for the
// next click.
void PlugCtrl::ReturnInitPosition() {
  isTweenMoveing = true;
  NormalColor();
  const engine::Ref<PlugCtrl> self(this);
  returnTween = engine::TweenEngine::Of(*this)
                    .Move(GetNode(), initPostion, turnSeed)
                    .SetEase(engine::Ease::Linear)
                    .OnUpdate([self] { WithPlug(self, [](PlugCtrl& p) { p.RefreshLine(); }); })
                    .OnComplete([self] {
                      WithPlug(self, [](PlugCtrl& p) {
                        // Also lowers isTweenMoveing; left up, it would make FixedUpdate reset its
                        // count at every step and hold the notice back for good.
                        p.InitState();
                        // Home again with the level lost (a last move that fitted but was
                        // blocked): unless it plugs back in here, the failure panel shows.
                        if (GameManager::gameState == GameState::Fail && !p.outOfMovesPending) {
                          p.outOfMovesPending = true;
                          p.settledSteps_ = 0;
                        }
                      });
                    });
}

void PlugCtrl::RefreshLine() {
  if (PlugLine* cable = line.Get()) cable->UpdateLine();
}

// --- looks ---------------------------------------------------------------------

engine::MeshRenderer* PlugCtrl::UseSkinMaterial(bool switchedOn) {
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (!renderer) return nullptr;
  // Without a skin, or with an empty material slot, the plug keeps what it wears and the renderer
  // is still returned. Null means there is no renderer, which callers must check.
  if (SkinManager* skin = SkinManager::Instance()) {
    const auto& material = switchedOn ? skin->switchColor : skin->initColor;
    if (material) renderer->SetMaterial(material);
  }
  return renderer;
}

void PlugCtrl::ShowFitMarks(bool fits, bool misfits) {
  if (engine::Node* mark = fitMark.Get()) mark->SetActive(fits);
  if (engine::Node* mark = misfitMark.Get()) mark->SetActive(misfits);
}

void PlugCtrl::NormalColor() {
  ShowFitMarks(false, false);
  // Tints the current material without swapping it. The alpha of 1 undoes the 0.7 that PressColor
  // and MatchColor leave behind.
  if (engine::MeshRenderer* renderer = meshRenderer.Get())
    renderer->GetMaterial().SetColor(engine::Color(initColor.r, initColor.g, initColor.b, 1.0f));
}

void PlugCtrl::PressColor() {
  ShowFitMarks(false, false);
  if (engine::MeshRenderer* renderer = UseSkinMaterial(false)) {
    // Fetched after the swap, so the change lands on the material now worn and not on the one just
    // replaced.
    engine::Material& material = renderer->GetMaterial();
    engine::Color color = material.GetColor();
    color.a = 0.7f;
    material.SetColor(color);
  }
}

void PlugCtrl::MatchColor() {
  ShowFitMarks(true, false);
  engine::MeshRenderer* renderer = UseSkinMaterial(false);
  SkinManager* skin = SkinManager::Instance();
  // The mark is already showing by now, so a plug without a renderer or skin still tells the
  // player that it fits.
  if (!renderer || !skin) return;
  const engine::Color& tint = skin->turnOnColor;
  renderer->GetMaterial().SetColor(engine::Color(tint.r, tint.g, tint.b, 0.7f));
}

void PlugCtrl::ErrorColor() {
  ShowFitMarks(false, true);
  engine::MeshRenderer* renderer = UseSkinMaterial(false);
  SkinManager* skin = SkinManager::Instance();
  if (!renderer || !skin) return;
  // Takes the alpha from errorColor itself, whereas MatchColor uses just the tint's red, green and
  // blue with a fixed 0.7.
  renderer->GetMaterial().SetColor(skin->errorColor);
}

void PlugCtrl::PlugInColor() {
  ShowFitMarks(false, false);
  UseSkinMaterial(true);
}

void PlugCtrl::RestColor() {
  // The lit plug-in material glows flat; the rest look is the base material's.
  UseSkinMaterial(false);
  NormalColor();
}

void PlugCtrl::WinColor(float duration) {
  ShowFitMarks(false, false);
  // Leaves the lit plug-in material for the base one and makes it opaque, keeping the red, green
  // and blue it has.
  if (engine::MeshRenderer* renderer = UseSkinMaterial(false)) {
    engine::Material& material = renderer->GetMaterial();
    engine::Color color = material.GetColor();
    color.a = 1.0f;
    material.SetColor(color);
  }
  // Bounces the Facade child and not the plug's own node, so the root's scale, and with it
  // whatever hangs outside the Facade, stays as it is.
  if (engine::Node* body = facade.Get())
    engine::TweenEngine::Of(*this).PunchScale(*body, Vec3(0.2f), duration, 10, 1.0f);
}

}  // namespace game
