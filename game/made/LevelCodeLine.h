#pragma once
// The line under the success panel's title that gives a made level's code, so
// a player can pass the level on; its text node is hidden while a listed level
// is won. The component sits on the line's holder node, which stays active.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class LevelCodeLine : public engine::Component {
  COMPONENT_TYPE(LevelCodeLine)

 public:
  engine::Ref<engine::Text> label;

  /// Shows the code of the level in play as the panel opens.
  void OnEnable() override;
  /// Keeps the line with the level in play.
  void Update() override;

  /// The line for a code: "Level code 1N0M4-7P8KG", or empty for none.
  static std::string LineFor(const std::string& code);

 private:
  void Refresh();
};

}  // namespace game
