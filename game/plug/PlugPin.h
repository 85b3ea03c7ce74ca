#pragma once
// The trigger volume of a plug's pin head. While it overlaps a socket it tests
// whether the plug fits (layout and direction), tints the plug, and once the
// plug has been let go over a fitting socket pulls it in and switches it on:
// socket occupied, device powered, cable lit, plug counted by the level's plug
// manager. It sits on the plug's node or on a child at the plug's origin.
// Which pin fits which hole, when a socket is heeded and what a plug pulled
// onto a socket does there are the puzzle's rules (FitRule, PlugRules); the pin
// feeds them what its trigger sees and tells its plug the answer.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/rules/HoleType.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class PlugCtrl;
class PlugManager;
class PlugSocket;

class PlugPin : public engine::Component {
  COMPONENT_TYPE(PlugPin)

 public:
  /// The plug, on this node or above.
  engine::Ref<PlugCtrl> plugCtrl;
  /// The socket the pin touched last (none when the last thing touched was no socket).
  engine::Ref<PlugSocket> plugSocketTouched;
  /// Child "PinFacade", the visible pin head.
  engine::Ref<engine::Node> pinFacade;
  /// The spark on child "Electric", played when the plug is switched on.
  engine::Ref<engine::ParticleSystem> electric;

  /// Finds the plug and the pin head and shows the pin layout.
  void Start() override;
  /// Fit test, tint, and the pull into a fitting socket once the plug is let go.
  void OnTriggerStay(engine::Collider& other) override;
  /// A held or homing plug that leaves a socket shows no fit any more.
  void OnTriggerExit(engine::Collider& other) override;

  /// Whether a switch-on plays its spark, sound and haptics and moves the guide on.
  enum class Effects { Play, Quiet };
  /// Powers the plug up in the socket it touched last (a strip's own sockets open);
  /// an undo putting a plug back switches it on quietly.
  void SwitchOn(Effects effects = Effects::Play);
  /// Powers the plug down and frees the socket it sits in (never one another plug holds).
  void SwitchOff();

  /// Whether a plug of layout `plug` whose pin points along `pinForward` fits a
  /// socket of layout `socket` whose hole points along `holeForward` (world axes).
  static bool Fits(HoleType plug, const engine::Vec3& pinForward, HoleType socket,
                   const engine::Vec3& holeForward);
  /// Whether this pin fits that socket as both stand now.
  bool Fits(const PlugSocket& socket) const;

 private:
  void FindParts();
  /// The plug manager of the level this plug belongs to, or null.
  PlugManager* LevelPlugManager() const;
};

}  // namespace game
