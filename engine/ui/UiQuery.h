#pragma once
// Questions the headless runner, scenario dumps and tests ask of the
// interface: which buttons and labels a tree holds, what a label shows, where
// a button is on the screen and whether a press there would click it now.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Button;
class Node;
class Selectable;
class TextGraphic;

class UiQuery {
 public:
  /// Every button at or under a node, depth-first; inactive ones only when asked for.
  static std::vector<Button*> Buttons(const Node& root, bool includeInactive = false);
  /// Every text label (plain and rich) at or under a node, in the same order.
  static std::vector<TextGraphic*> Labels(const Node& root, bool includeInactive = false);
  /// What the label on a node shows (rich text without markup); none when it has no label.
  static std::optional<std::string> LabelText(const Node& node);

  /// Screen pixels of the centre of a button's (or text field's, slider's) rectangle.
  static Vec2 ButtonScreenCenter(const Selectable& button);
  /// Why a press and release at the button's (or field's) centre would not click it now:
  /// "not active", "not enabled", "not on an enabled canvas", "not
  /// interactable", "off screen", "nothing to press at its centre" or
  /// "covered by <node path>"; empty when it would click.
  static std::string WhyNotClickable(const Selectable& button);
};

}  // namespace engine
