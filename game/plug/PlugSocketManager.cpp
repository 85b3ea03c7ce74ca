/*
 * Keeps sockets in a free list and an occupied list. Awake puts every socket it finds into the
 * free list and empties the other; the two move methods then add to one list and drop from the
 * other, so a socket is in one at a time. They change only the lists, not the socket's own state.
 */
#include "game/plug/PlugSocketManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/plug/PlugSocket.h"

namespace game {

namespace {
using SocketList = std::vector<engine::Ref<PlugSocket>>;

bool Holds(const SocketList& list, const PlugSocket* socket) {
  return std::any_of(list.begin(), list.end(), [socket](const auto& s) { return s == socket; });
}
void Drop(SocketList& list, const PlugSocket* socket) {
  std::erase_if(list, [socket](const auto& s) { return s == socket; });
}
}  // namespace

void PlugSocketManager::Awake() {
  plugSockets.clear();
  for (PlugSocket* socket : GetNode().GetComponentsInChildren<PlugSocket>())
    plugSockets.emplace_back(socket);
  switchOnPlugSockets.clear();
}

void PlugSocketManager::AddSwitchOnPlug(PlugSocket* socket) {
  if (!socket) return;
  // Adding only when absent makes a repeated call harmless; a null socket has already been turned
  // away.
  if (!Holds(switchOnPlugSockets, socket)) switchOnPlugSockets.emplace_back(socket);
  Drop(plugSockets, socket);
}

void PlugSocketManager::RemoveSwitchOnPlug(PlugSocket* socket) {
  if (!socket) return;
  Drop(switchOnPlugSockets, socket);
  if (!Holds(plugSockets, socket)) plugSockets.emplace_back(socket);
}

}  // namespace game
