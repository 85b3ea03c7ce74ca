#pragma once
// A developer tool for store pictures: the middle pointer button saves the
// screen (when single shots are on) into a folder named after the product and
// the screen size beside the data folder; Space freezes the game and A lets it
// run again. The log says what the capture really did.

#include <string>

#include "engine/core/Component.h"

namespace game {

class ScreenShot : public engine::Component {
  COMPONENT_TYPE(ScreenShot)

 public:
  /// Whether the middle button takes a shot.
  bool usingSingleScreenShot = false;
  /// While true the tool ignores input.
  bool isShooting = false;

  /// Reads the shot button and the freeze keys.
  void Update() override;
  /// Saves the screen now; returns the file it asked for, empty when none could be asked for.
  std::string TakeShot();
  /// Writes "t---->" and the text to the log.
  static void ShowTxt(const std::string& text);

  /// The folder shots go to for a data path, product name and size text.
  static std::string ShotFolder(const std::string& dataPath, const std::string& productName,
                                const std::string& size);
};

}  // namespace game
