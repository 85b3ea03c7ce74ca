#pragma once
// One paid helper on the HUD (skip level, undo, add moves): its button, price,
// price label, advert icon and red point, and how it is paid. Without an
// advert module (GameManager.AD None) a prop costs coins; with one it is paid
// by watching a rewarded video. A prop is only ever paid for while a level is
// being played, so coins are never taken for a help that cannot happen.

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

  /// Whether props are paid with rewarded videos (an advert module is chosen).
  static bool AdvertMode();

  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("Cost", &PropModel::Cost);
  }
};

}  // namespace game
