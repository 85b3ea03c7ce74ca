#pragma once
// One upgrade track's buy button: it shows the price of the next level (or
// "MAX" at the last one), can be clicked only when the balance covers that
// price, and on a click raises the track's level, takes the coins and hands
// the new level's value to its listeners (UpgradeAction).
//
// Decisions where the tables could be wrong: the click itself checks the
// balance and the last level, whatever the button shows; the button refreshes
// after every click and every time it is shown, so a free level or a hide and
// show cannot leave it stale; a track with a single level shows a full bar; a
// level past the list (a stored level from longer tables) reads as the last
// entry; without a level list (no upgrade tables) the button does nothing.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventBus.h"
#include "engine/storage/BindableValue.h"
#include "game/progression/DataMessage.h"
#include "game/progression/UpgradeKind.h"
#include "game/progression/UpgradeType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct UpdateAllUIEvent;

class UpgradeBtnBase : public engine::Component {
  COMPONENT_TYPE(UpgradeBtnBase)

 public:
  UpgradeKind m_UpgradeKind = UpgradeKind::Player;
  UpgradeType m_UpgradeType = UpgradeType::PlayerSpeed;
  /// The track's level, from the controller; null when it has none.
  engine::BindableValue<int>* m_Level = nullptr;
  /// The track's level list, from the controller; none when it has none.
  std::optional<std::vector<DataMessage>> m_DataMessages;
  engine::Ref<engine::Button> m_Btn;
  engine::Ref<engine::Image> m_FillImage;
  engine::Ref<engine::Text> m_NeedMoneyText;
  engine::Ref<engine::Text> m_MaxText;
  /// Called with the track's value at every level change (wired in code).
  std::vector<std::function<void(float)>> UpgradeAction;

  /// Creation: finds the widgets, takes the level and list, listens for refreshes.
  void Awake() override;
  /// First frame: hides "MAX", binds the click, passes the value on now and on changes.
  void Start() override;
  /// Shown: listens for refreshes again, passes the value on and refreshes.
  void OnEnable() override;
  /// Hidden: stops listening for refreshes and drops the run-time listeners.
  void OnDisable() override;

  /// Adds a listener of the track's value and calls it with the current one.
  void AddListener(std::function<void(float)> action);
  /// Puts the track back to level 0 and refreshes.
  void ClearData();
  /// Passes the value of the current level to the listeners.
  void Upgrade();
  /// Buys one level if the balance covers it and the track is not at its last.
  void OnClick();
  /// Rewrites the bar, the price and the button's state from the level and balance.
  void UpdateUI(UpdateAllUIEvent& record);
  /// The same, without a record.
  void RefreshUI();

 private:
  const DataMessage* EntryAtLevel() const;
  static float Balance();
  void ListenForRefresh();

  engine::SubscriptionId refreshSubscription_ = engine::kNoSubscription;
  bool clickBound_ = false;
};

}  // namespace game
