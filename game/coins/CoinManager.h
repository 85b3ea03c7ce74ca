#pragma once
// The only door to the player's coin balance: reads, sets and adds coins,
// announces every change, owns the HUD coin counter and starts coin flights.
// The balance is a float kept by the coin model (saved on every change);
// spending is never refused here, callers check prices first. Key Q adds 1000.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Routine.h"
#include "game/core/SingletonManager.h"

namespace engine {
class Text;
}

namespace game {

class CoinTweenPanel;
class ICoinModel;

class CoinManager : public SingletonManager<CoinManager> {
  COMPONENT_TYPE(CoinManager)

 public:
  engine::Ref<CoinTweenPanel> coinTweenPanel;
  engine::Ref<engine::Text> coinCountText;
  engine::Ref<engine::Node> coinImage;
  engine::Vec3 startScale_MoneyIcon{1.0f};
  engine::Ref<engine::Node> coinStartPos;
  /// The coin model, from the coin feature's container.
  ICoinModel* m_CoinModel = nullptr;
  /// Scratch list of the multi-coin pickup.
  std::vector<engine::Ref<engine::Node>> coinList;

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
  /// The same flight from an anchored position on the canvas.
  void ShowRectCoins(const engine::Vec2& rectPos, int value,
                     std::function<void()> completedCallback);
  /// The same flight from where a world node shows on the canvas.
  void GetCoin(engine::Node& trans, int value, std::function<void()> completedCallback);
  /// One coin worth 1 from the reward point.
  void ShowSingleCoin(std::function<void()> completedCallback);
  /// One coin worth 1 from where a world node shows on the canvas.
  void ShowSingleCoin(engine::Node& trans, std::function<void()> completedCallback);
  /// The canvas point under a screen point (the panel registry's conversion).
  engine::Vec2 ScreenToRectPos(const engine::Vec3& screenPos) const;
  /// A short punch of the coin icon's scale, unless it is already moving.
  void MoneyIconChangeScale();
  /// Routine: `count` pooled money images fly one by one from `pos` to the icon,
  /// each adding `price`; `hide` shrinks `pos` away first.
  engine::Routine PickMoney(engine::Ref<engine::Node> pos, int count, bool hide, int price);
  /// Routine: `moneyCount` pooled money images burst around `centerPos`, then fly
  /// to the icon one by one, each adding `price`.
  engine::Routine PickMoreMoney(engine::Ref<engine::Node> centerPos, int moneyCount, int price);

 private:
  engine::Node* TakeMoneyImage(const engine::Vec2& canvasPos);
  void CreditPickedMoney(engine::Ref<engine::Node> image, int price);
};

}  // namespace game
