#pragma once
// The component on every plug: turns presses, drags and taps into the puzzle's
// moves (lift, follow, snap, turn, go home), counts one move per release and
// keeps the state flags that its pin, probes and the plug manager read.
//
// A plug's node carries this component and a solid collider the pointer hits;
// below it: "Facade" (the body's mesh renderer), "Pin" at the plug's origin
// (its forward axis is the pin's direction; it carries the PlugPin with a
// trigger collider and the "PinFacade" head), the cable (PlugLine with a line
// renderer) and the two probes (PlugCollision, DetectionHeight). A plug that is
// a power strip carries its own PlugSockets too.
//
// Gestures: a press that comes up before the lift is done and without moving
// the pointer right or up is a tap, which turns the plug by 90 degrees; any
// other gesture is a move, which follows the pointer and, released away from
// a fitting socket, sends the plug home. When a release uses up the level's
// last move (the state is then Fail), the "Out of moves!" notice waits until
// the turn or the trip home has ended and the pin has had its physics steps,
// so that a plug that turns into a fitting socket still wins the level.
//
// Each counted move is handed to the plug's level message with where the
// level's plugs rested when this one was picked up, so that the move can be
// undone. When a plug may be lifted and what a release leads to are the
// puzzle's rules (PlugRules); this component asks them with what its pin and
// probes have told it. The state flags below are read by others and written
// only here: the pin and the probes report through ShowFit, ShowLifted,
// SetPowered and SetBlocked.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/MoveRecord.h"
#include "game/rules/HoleType.h"
#include "game/plug/PlugCollisionState.h"
#include "game/plug/PlugMatchState.h"
#include "game/plug/PlugState.h"
#include "game/rules/PlugType.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Equipment;
class PlugPin;
class PlugCollision;
class PlugSocket;
class PlugLine;
class GuideStep;
class AudioManager;

class PlugCtrl : public engine::Component {
  COMPONENT_TYPE(PlugCtrl)

 public:
  // Configured in the level template.
  engine::Ref<Equipment> equipment;
  HoleType holeType = HoleType::Two;
  PlugType plugType = PlugType::Normal;
  HoleType selfPlugSocketHoleType = HoleType::Two;
  float tapTime = 0.3f;
  float offsetY = 0.3f;
  float offsetZ = 3.0f;
  float height = 0.5f;
  float moveSpeed = 10.0f;
  float turnSeed = 0.25f;
  /// Effects the template may carry; no plug behaviour uses them.
  std::vector<engine::Ref<engine::ParticleSystem>> emojiPS;
  std::vector<engine::Ref<engine::ParticleSystem>> switchPS;
  std::vector<engine::Ref<engine::ParticleSystem>> coinPS;

  // Found and recorded at start.
  engine::Ref<engine::Node> facade;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// Optional children of `facade` shown beside the tints, so that "fits" and
  /// "does not fit" differ in shape as well as in colour: "FitMark" over a
  /// fitting socket, "MisfitMark" over one that does not.
  engine::Ref<engine::Node> fitMark;
  engine::Ref<engine::Node> misfitMark;
  engine::Ref<engine::Node> pin;
  engine::Ref<PlugPin> plugPin;
  engine::Ref<PlugCollision> plugCollision;
  std::vector<engine::Ref<PlugSocket>> selfPlugSockets;
  engine::Ref<PlugLine> line;
  engine::Ref<GuideStep> guideStep;
  engine::Ref<AudioManager> audioManager;
  engine::Color initColor{1.0f};
  float initY = 0.0f;
  engine::Vec3 initPostion{0.0f};
  engine::Vec3 turnTarget{0.0f};

  // State.
  PlugState plugState = PlugState::Off;
  PlugMatchState matchState = PlugMatchState::No;
  PlugCollisionState collisionState = PlugCollisionState::No;
  bool mouseDown = false;
  bool isMoveing = false;
  bool isTweenMoveing = false;
  engine::TweenHandle plugTween;
  /// The running turn, if any.
  engine::SequenceHandle turnTween;
  /// The running trip home, if any.
  engine::TweenHandle returnTween;
  /// An "Out of moves!" notice waits for the plug to come to rest.
  bool outOfMovesPending = false;

  /// Ties the cable, readies a strip's sockets and records where the plug starts.
  void Start() override;
  /// Sends a waiting "Out of moves!" once the plug has come to rest.
  void FixedUpdate() override;
  /// Press: unplug and lift.
  void OnMouseDown() override;
  /// Drag: follow the pointer once the gesture is a move.
  void OnMouseDrag() override;
  /// Release: count the move, then stay to plug in, turn, or go home.
  void OnMouseUp() override;

  /// Finds the plug's parts and records its start.
  void Init();
  /// Clears the flags and shows the normal colour.
  void InitState();
  /// Whether the player may pick this plug up now.
  bool CheckMovable() const;
  /// Takes the plug out of its socket (a strip's own sockets close).
  void Unplug();
  /// The lift.
  void MoveUp();
  /// One step towards the point under the pointer.
  void FollowMouse();
  /// Turns the plug by 90 degrees and sets it down.
  void ClickRotation();
  /// Sends the plug back to where the level started it.
  void ReturnInitPosition();
  /// Whether a turn or a trip home is still running.
  bool IsTurningOrReturning() const;

  // What the pin and the probes report.
  /// The pin is over a free socket: it fits (match look) or it does not (error look).
  void ShowFit(bool fits);
  /// The pin of a held or homing plug left a socket: no fit shows any more.
  void ShowLifted();
  /// The pin switched the plug on or off.
  void SetPowered(bool powered);
  /// The collision probe touches a blocker, or no longer does.
  void SetBlocked(bool blocked);

  // Undo brings the plug back to an earlier position in two steps, so that every
  // plug of the level has left its socket before any is plugged in again.
  /// Stops the plug's gesture, turn and trip home and takes it out of its socket.
  void StopForUndo();
  /// Rests the plug at `position` turned `turn`, its pin last on `touched`, and
  /// plugs it quietly into `socketIn` when given.
  void RestForUndo(const engine::Vec3& position, const engine::Vec3& turn, PlugSocket* touched,
                   PlugSocket* socketIn);

  // The plug's looks; each writes this plug's own material copy.
  void NormalColor();
  void PressColor();
  void MatchColor();
  void PlugInColor();
  void ErrorColor();
  void WinColor(float duration);
  /// The plain base look at full opacity, lit like the plug at rest: for a plug
  /// put back by an undo, whatever look it wore before.
  void RestColor();

 private:
  /// Shows at most one of the fit marks.
  void ShowFitMarks(bool fits, bool misfits);
  void InitFlags();
  void RefreshLine();
  /// Sends "Out of moves!" now, or once the plug is at rest when the level is lost.
  void NoticeOutOfMoves();
  /// The plug's renderer switched to a skin material (kept when there is none).
  engine::MeshRenderer* UseSkinMaterial(bool switchedOn);

  int settledSteps_ = 0;  // fixed steps since the plug came to rest with a notice waiting
  std::optional<MoveRecord> pickedUpFrom_;  // the rest before the gesture now under way
};

}  // namespace game
