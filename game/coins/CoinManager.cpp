#include "game/coins/CoinManager.h"

namespace game {

void CoinManager::Awake() {}
void CoinManager::Start() {}
void CoinManager::Update() {}
float CoinManager::Coin() const {
  return {};
}
void CoinManager::Coin(float /*value*/) {}
void CoinManager::AddCoin(float /*value*/) {}
void CoinManager::UpdateMoney() {}
void CoinManager::ShowCoins(int /*value*/, std::function<void()> /*completedCallback*/) {}
void CoinManager::ShowRectCoins(const engine::Vec2& /*rectPos*/, int /*value*/,
                                std::function<void()> /*completedCallback*/) {}
void CoinManager::GetCoin(engine::Node& /*trans*/, int /*value*/,
                          std::function<void()> /*completedCallback*/) {}
void CoinManager::ShowSingleCoin(std::function<void()> /*completedCallback*/) {}
void CoinManager::ShowSingleCoin(engine::Node& /*trans*/,
                                 std::function<void()> /*completedCallback*/) {}
void CoinManager::MoneyIconChangeScale() {}

}  // namespace game
