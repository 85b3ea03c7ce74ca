#pragma once
// The only door to the player's coin balance: reads, sets and adds coins,
// announces every change, owns the HUD coin counter and starts coin flights.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"

namespace engine {
class Text;
}

namespace game {

class CoinTweenPanel;

class CoinManager : public SingletonManager<CoinManager> {
  COMPONENT_TYPE(CoinManager)

 public:
  engine::Ref<CoinTweenPanel> coinTweenPanel;
  engine::Ref<engine::Text> coinCountText;
  engine::Ref<engine::Node> coinImage;
  engine::Vec3 startScale_MoneyIcon{1.0f};
  engine::Ref<engine::Node> coinStartPos;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// The balance.
  float Coin() const;
  /// Sets the balance (saved at once) and announces it.
  void Coin(float value);
  /// Adds to the balance; a negative value spends.
  void AddCoin(float value);
  /// Rewrites the counter and announces the balance.
  void UpdateMoney();
  /// Flies `value` coins from the reward point to the coin icon.
  void ShowCoins(int value, std::function<void()> completedCallback);
  void ShowRectCoins(const engine::Vec2& rectPos, int value,
                     std::function<void()> completedCallback);
  void GetCoin(engine::Node& trans, int value, std::function<void()> completedCallback);
  void ShowSingleCoin(std::function<void()> completedCallback);
  void ShowSingleCoin(engine::Node& trans, std::function<void()> completedCallback);
  void MoneyIconChangeScale();
};

}  // namespace game
