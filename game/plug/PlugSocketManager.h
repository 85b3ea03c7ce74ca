#pragma once
// The list of a level's sockets, gathered at creation.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlugSocket;

class PlugSocketManager : public engine::Component {
  COMPONENT_TYPE(PlugSocketManager)

 public:
  std::vector<engine::Ref<PlugSocket>> plugSockets;
  std::vector<engine::Ref<PlugSocket>> switchOnPlugSockets;

  void Awake() override;

  void AddSwitchOnPlug(PlugSocket* socket);
  void RemoveSwitchOnPlug(PlugSocket* socket);
};

}  // namespace game
