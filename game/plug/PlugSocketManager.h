#pragma once
// The list of a level's sockets, gathered at creation from every active node
// at or below the level's "PlugSocketManager" node. Nothing in the game moves
// sockets between its two lists, so both keep their creation contents.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlugSocket;

class PlugSocketManager : public engine::Component {
  COMPONENT_TYPE(PlugSocketManager)

 public:
  /// The level's sockets.
  std::vector<engine::Ref<PlugSocket>> plugSockets;
  /// Sockets handed over as occupied; empty at creation.
  std::vector<engine::Ref<PlugSocket>> switchOnPlugSockets;

  /// Creation: gathers the sockets.
  void Awake() override;

  /// Moves a socket to the occupied list.
  void AddSwitchOnPlug(PlugSocket* socket);
  /// Moves a socket back to the free list.
  void RemoveSwitchOnPlug(PlugSocket* socket);
};

}  // namespace game
