#pragma once
// One paid helper on the HUD (skip level, undo, add moves): its button, price,
// price label, advert icon and red point, and how it is paid (coins, or a
// rewarded advert in advert mode).

#include <cstdint>
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct PropModel {
  engine::Ref<engine::Button> button;
  std::int32_t Cost = 0;
  engine::Ref<engine::Text> CostText;
  engine::Ref<engine::Node> Tips;
  engine::Ref<engine::Node> AdIcon;
  /// Whether Show may make the button visible; empty means always.
  std::function<bool()> showCondition;

  /// Shows the button when the condition allows.
  void Show();
  /// Hides the button and its red point.
  void Hide();
  /// Pays for the prop (coins or a rewarded advert), then runs `action`.
  void AdBtnAction(std::function<void()> action);

  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("Cost", &PropModel::Cost);
  }
};

}  // namespace game
