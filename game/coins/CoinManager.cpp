/*
 * Keeps the coin counter and the event bus in step with the balance, and runs the effects that fly
 * coins to the counter's icon. The balance lives in the coin model fetched in Awake, and changes
 * to it go through Coin. The Show methods and GetCoin leave the flight to the tween panel, whose
 * reports are credited by the hook set in Awake; when something they need is missing, they pay at
 * once. The two pickup routines move pooled images themselves and credit each one as it lands.
 */
#include "game/coins/CoinManager.h"

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/storage/ModelContainer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/VibratorManager.h"
#include "game/coins/CoinCon.h"
#include "game/coins/CoinTweenPanel.h"
#include "game/coins/ICoinModel.h"
#include "game/common/ExtendTools.h"
#include "game/common/LPoolManager.h"
#include "game/common/NameCode.h"
#include "game/common/SearchUtils.h"
#include "game/common/TransformTools.h"
#include "game/core/UpdateAllUIEvent.h"
#include "game/core/UpdateMoney.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr float kFlightSeconds = 1.0f;

// A free function, because inside CoinManager the name UpdateMoney means the method and hides the
// event type. Without a bus nothing is sent.
void Announce(const engine::Component& from, float balance) {
  if (engine::EventBus* bus = engine::EventBus::FindOf(from)) bus->Send(game::UpdateMoney(balance));
}

}  // namespace

void CoinManager::Awake() {
  SingletonManager<CoinManager>::Awake();
  m_CoinModel = &engine::ModelContainer::Of<CoinCon>().Get<ICoinModel>();
  if (CoinTweenPanel* panel = coinTweenPanel.Get()) {
    // The panel keeps this function and may call it after the manager has gone, so it holds a Ref
    // and tests it on each call. A handler that was already set is kept and runs before the
    // credit.
    engine::Ref<CoinManager> self(this);
    std::function<void(int)> earlier = std::move(panel->onReceivedCoin);
    panel->onReceivedCoin = [self, earlier](int coins) {
      if (earlier) earlier(coins);
      if (CoinManager* manager = self.Get())
        manager->Coin(manager->Coin() + static_cast<float>(coins));
    };
  }
}

void CoinManager::Start() {
  // The callback ignores the value passed in, since UpdateMoney reads the balance from the model
  // itself.
  m_CoinModel->Coin().RegisterWithInitValue([this](const float&) { UpdateMoney(); }, *this);
  // The resting size is stored once, before any pulse, so that MoneyIconChangeScale has a fixed
  // size to return to.
  if (const engine::Node* icon = coinImage.Get()) startScale_MoneyIcon = icon->LocalScale();
}

void CoinManager::Update() {
  if (OwnEngine().input.GetKeyDown(engine::KeyCode::Q)) Coin(Coin() + 1000.0f);
}

// Reads 0 until Awake has fetched the model.
float CoinManager::Coin() const {
  return m_CoinModel ? m_CoinModel->Coin().Value() : 0.0f;
}

void CoinManager::Coin(float value) {
  if (m_CoinModel) m_CoinModel->Coin().SetValue(value);
  Announce(*this, value);
}

// A negative value spends coins: 250 with -100 leaves 150. There is no lower limit here, so a
// caller that spends checks the balance first, as the level buttons' Buy does.
void CoinManager::AddCoin(float value) {
  Coin(Coin() + value);
}

// The counter text is written before the events go out, so listeners run with the new number
// already on screen.
void CoinManager::UpdateMoney() {
  const float balance = Coin();
  if (engine::Text* counter = coinCountText.Get())
    counter->text = ExtendTools::ConvertToKMGString(balance, 2);
  Announce(*this, balance);
  if (engine::EventBus* bus = engine::EventBus::FindOf(*this)) bus->Send<UpdateAllUIEvent>();
}

// When the flight can start, nothing is added here; the balance grows through the onReceivedCoin
// hook by what the panel reports. The fallback pays the full value and runs the callback at once,
// so a caller waiting for it still goes on.
void CoinManager::ShowCoins(int value, std::function<void()> completedCallback) {
  CoinTweenPanel* panel = coinTweenPanel.Get();
  if (!panel || !coinStartPos) {
    engine::Log::Error("CoinManager on \"" + GetNode().Path() +
                       "\": no coinTweenPanel or coinStartPos; the " + std::to_string(value) +
                       " coins are credited without a flight (set both in the scene)");
    AddCoin(static_cast<float>(value));
    if (completedCallback) completedCallback();
    return;
  }
  panel->ShowCoins(coinStartPos->Position(), coinImage.Get(), value, 1,
                   std::move(completedCallback), kFlightSeconds);
}

void CoinManager::ShowRectCoins(const engine::Vec2& rectPos, int value,
                                std::function<void()> completedCallback) {
  if (CoinTweenPanel* panel = coinTweenPanel.Get()) {
    panel->ShowCoins(rectPos, coinImage.Get(), value, 1, std::move(completedCallback),
                     kFlightSeconds);
    return;
  }
  AddCoin(static_cast<float>(value));
  if (completedCallback) completedCallback();
}

// The world position is turned into a screen position and then into a canvas position, which is
// what ShowRectCoins expects.
void CoinManager::GetCoin(engine::Node& trans, int value, std::function<void()> completedCallback) {
  ShowRectCoins(ScreenToRectPos(UIManager::WorldToScreen(trans.Position())), value,
                std::move(completedCallback));
}

void CoinManager::ShowSingleCoin(std::function<void()> completedCallback) {
  CoinTweenPanel* panel = coinTweenPanel.Get();
  if (!panel || !coinStartPos) {
    AddCoin(1.0f);
    if (completedCallback) completedCallback();
    return;
  }
  panel->ShowSingleCoin(coinStartPos->Position(), coinImage.Get(), 1, 0, 2.0f,
                        std::move(completedCallback), kFlightSeconds);
}

// Starts the coin at the given node instead of coinStartPos, so only the panel is needed; without
// it the single coin is credited directly.
void CoinManager::ShowSingleCoin(engine::Node& trans, std::function<void()> completedCallback) {
  CoinTweenPanel* panel = coinTweenPanel.Get();
  if (!panel) {
    AddCoin(1.0f);
    if (completedCallback) completedCallback();
    return;
  }
  panel->ShowSingleCoin(TransformTools::WorldPosToUgui(OwnEngine(), trans.Position()),
                        coinImage.Get(), 1, 0, 2.0f, std::move(completedCallback), kFlightSeconds);
}

engine::Vec2 CoinManager::ScreenToRectPos(const engine::Vec3& screenPos) const {
  return UIManager::ScreenToRectPos(screenPos);
}

void CoinManager::MoneyIconChangeScale() {
  engine::Node* icon = coinImage.Get();
  if (!icon) return;
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  // Credits can land faster than the 0.25 second pulse lasts. While the icon is still moving a new
  // pulse is skipped, so pulses do not pile up on it.
  if (tweens.IsTweening(*icon)) return;
  tweens.Sequence()
      .Append(tweens.Scale(*icon, startScale_MoneyIcon + engine::Vec3(0.3f, 0.4f, 0.3f), 0.15f)
                  .SetEase(engine::Ease::OutSine))
      .Append(tweens.Scale(*icon, startScale_MoneyIcon, 0.1f).SetEase(engine::Ease::OutSine));
}

// Release here takes an image out of the pool, and null is passed on when it gives none. The
// parent is set before the position, because an anchored position is relative to the parent.
engine::Node* CoinManager::TakeMoneyImage(const engine::Vec2& canvasPos) {
  engine::Node* image = LPoolManager::Release(NameCode::PoolUIMoney);
  if (!image) return nullptr;
  if (UIManager* ui = UIManager::Instance()) image->SetParent(&ui->GetNode());
  SearchUtils::ChangeLayer(*image, NameCode::LayerUI);
  engine::RectTransform::Require(*image).SetAnchoredPosition(canvasPos);
  return image;
}

// The payment does not depend on the image still being there; only hiding it does.
void CoinManager::CreditPickedMoney(engine::Ref<engine::Node> image, int price) {
  AddCoin(static_cast<float>(price));
  MoneyIconChangeScale();
  if (image) image->SetActive(false);
}

engine::Routine CoinManager::PickMoney(engine::Ref<engine::Node> pos, int count, bool hide,
                                       int price) {
  if (!pos) co_return;
  // The start point is taken once, before the waits, so the images do not follow the node if it
  // moves later.
  const engine::Vec2 canvasPos = TransformTools::WorldPosToUgui(OwnEngine(), pos->Position());
  if (hide) pos->SetLocalScale(engine::Vec3(0.0f));
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::Node> image = TakeMoneyImage(canvasPos);
    const engine::Vec3 end = coinImage ? coinImage->Position() : engine::Vec3(0.0f);
    co_await engine::Wait::Seconds(0.15f);
    if (image) {
      // The tween can finish after this routine has ended, so its callback holds its own Refs and
      // tests the manager before crediting.
      engine::Ref<CoinManager> self(this);
      engine::TweenEngine::Of(*this).Move(*image, end, 0.4f).OnComplete([self, image, price] {
        if (self) self->CreditPickedMoney(image, price);
      });
    }
    co_await engine::Wait::Seconds(0.02f);
  }
  VibratorManager::Trigger(*this, 0);
}

// Lays all images out first and then sends them off one by one, each paying the price on landing.
// With 4 images the flights start at about 0.1, 0.15, 0.2 and 0.25 seconds, and the last lands
// near 0.55.
engine::Routine CoinManager::PickMoreMoney(engine::Ref<engine::Node> centerPos, int moneyCount,
                                           int price) {
  coinList.clear();
  if (!centerPos) co_return;
  const engine::Vec2 canvasPos = TransformTools::WorldPosToUgui(OwnEngine(), centerPos->Position());
  engine::Random& random = OwnEngine().random;
  for (int i = 0; i < moneyCount; ++i) {
    engine::Vec2 place = canvasPos;
    // The first image stays exactly on the centre; the others are scattered by up to 100 units on
    // each axis.
    if (i > 0)
      place += engine::Vec2(static_cast<float>(random.Range(-100, 100)),
                            static_cast<float>(random.Range(-100, 100)));
    if (engine::Node* image = TakeMoneyImage(place)) coinList.emplace_back(image);
  }
  co_await engine::Wait::Seconds(0.1f);
  // A copy: a credit may start another pickup, which clears the list.
  const std::vector<engine::Ref<engine::Node>> images = coinList;
  for (const engine::Ref<engine::Node>& image : images) {
    // The waits between flights leave time for an image to disappear, so each one is tested again
    // just before its move.
    if (image && coinImage) {
      engine::Ref<CoinManager> self(this);
      engine::TweenEngine::Of(*this)
          .Move(*image, coinImage->Position(), 0.3f)
          .OnComplete([self, image, price] {
            if (self) self->CreditPickedMoney(image, price);
          });
    }
    co_await engine::Wait::Seconds(0.05f);
  }
}

}  // namespace game
