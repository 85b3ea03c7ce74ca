#pragma once
// The "Play a code" box, opened from the level map: a field to type or paste
// a level code into, a Play button (Return in the field plays too), a Close
// button, and a line that says why a code was refused. A good code plays its
// made level as `--level-code` does (LevelCodePlayer) and closes the box and
// the map; a bad one (empty, wrong length, a character no code has, a failing
// check, from a later game, or a level that cannot be made) leaves the level
// in play as it is and shows the reason in the player's language, until the
// code is changed. The field has the keyboard as the box opens, so a player can
// type at once; Escape first leaves the field, then closes the box.

#include <string>

#include "engine/core/Ref.h"
#include "game/levelmaker/LevelCode.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {

class LevelCodeBox : public BaseUIManager {
  COMPONENT_TYPE(LevelCodeBox)

 public:
  /// The level map's button that opens the box.
  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::InputField> field;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Button> closeBtn;
  /// The line for the reason a code is refused.
  engine::Ref<engine::Text> reasonText;

  /// Wires the buttons and the field, then closes.
  void Awake() override;
  /// Escape closes the box.
  bool Back() override;

  /// Opens the box with a click sound, the field taking the keyboard.
  void Open();
  /// Closes the box with a click sound.
  void Close();
  /// Plays the code typed; answers whether its level plays now.
  bool Submit();

  /// The sentence a player reads for a refused code (English, the tables' key).
  static std::string ReasonFor(const LevelCodeReading& reading);

 private:
  void ShowReason(const std::string& reason);
};

}  // namespace game
