#pragma once
// The level map: a full-screen list of the normal levels the player has
// reached, each with the best stars it was won with, opened from the HUD's map
// button. A won level can be picked to play again for a better result (the
// level manager's replay, which leaves the stored "LevelNum" alone); the
// player's own level is marked and picking it goes back to it. The list is
// built from the stored records every time the map opens, so it shows what
// survived a restart or a kill, and its entries are kept and reused.

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace game {

class UILevelMap : public BaseUIManager {
  COMPONENT_TYPE(UILevelMap)

 public:
  /// The HUD button that opens the map.
  engine::Ref<engine::Button> openBtn;

  /// Finds its parts, wires its buttons (the HUD's too), then closes.
  void Awake() override;
  void LShow() override;
  /// Escape closes the map.
  bool Back() override;

  /// Opens the map with a click sound.
  void Open();
  /// Closes the map with a click sound.
  void Close();
  /// Plays entry `level`: a won one is replayed, the player's own is gone back to.
  void Pick(int level);
  /// How many entries the map lists now (the levels reached).
  int ListedLevels() const { return listed_; }

 private:
  void Rebuild();
  engine::Node* EntryFor(int level);
  void ScrollTo(int level);

  engine::Ref<engine::Button> closeBtn_;
  engine::Ref<engine::Node> content_;
  engine::Ref<engine::Node> entry_;
  engine::Ref<engine::ScrollRect> scroll_;
  std::vector<engine::Ref<engine::Node>> entries_;
  int listed_ = 0;
};

}  // namespace game
