/*
 * Runs coin flights from a shared pool of pictures and pays out their coins. Each flight adjusts
 * its duration, takes idle pictures from GetTweenList, records the shares with OpenFlight and
 * starts the pictures with Move. On landing a picture calls OnCoinLanded, which finds the flight
 * by the picture's flightId and passes the share to onReceivedCoin. That id is the only link
 * between a picture and its flight: overwriting it hands the picture to another flight, and 0 ties
 * it to none.
 */
#include "game/coins/CoinTweenPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/coins/CoinTween.h"
#include "game/ui/PlayerSettings.h"

namespace game {

namespace {

// Logs and returns null rather than stopping, so Awake picks the fallback: the panel's node for
// "Coins" and "BezierControlPoint", and an empty tempRect for "TempRect", which AnchorToWorld
// answers with the panel's position.
engine::Node* RequireChild(engine::Node& panel, const char* name) {
  if (engine::Node* child = panel.FindChild(name)) return child;
  engine::Log::Error("CoinTweenPanel on \"" + panel.Path() + "\": no child \"" + name +
                     "\"; the panel's own node stands in for it (add the child in the scene)");
  return nullptr;
}

}  // namespace

void CoinTweenPanel::Awake() {
  coinTweens.clear();
  for (CoinTween* coin : GetNode().GetComponentsInChildren<CoinTween>(true))
    coinTweens.emplace_back(coin);
  engine::Node* coins = RequireChild(GetNode(), "Coins");
  tweenParentTrans = coins ? coins : &GetNode();
  engine::Node* control = RequireChild(GetNode(), "BezierControlPoint");
  bezierControlPoint = control ? control : &GetNode();
  if (engine::Node* temp = RequireChild(GetNode(), "TempRect"))
    tempRect = &engine::RectTransform::Require(*temp);
  if (const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(GetNode()))
    canvasRenderMode = canvas->renderMode;
  taken_.reserve(kRewardPictures);
  flights_.reserve(4);
}

// Moves the scratch rectangle to the anchored position and reads back where its node lies in the
// world; the rectangle's own place means nothing between calls.
engine::Vec3 CoinTweenPanel::AnchorToWorld(const engine::Vec2& anchorPos) {
  engine::RectTransform* rect = tempRect.Get();
  if (!rect) return GetNode().Position();
  rect->SetAnchoredPosition(anchorPos);
  return rect->GetNode().Position();
}

void CoinTweenPanel::ShowCoins(const engine::Vec2& anchorPos, engine::Node* targetTrans,
                               int coinAmount, int type, std::function<void()> onComplete,
                               float duration) {
  // The duration is passed on as given, because the world-position overload applies FlightSeconds;
  // doing it here too would shorten the flight twice.
  ShowCoins(AnchorToWorld(anchorPos), targetTrans, coinAmount, type, std::move(onComplete),
            duration);
}

void CoinTweenPanel::ShowCoins(const engine::Vec3& startPos, engine::Node* targetTrans,
                               int coinAmount, int type, std::function<void()> onComplete,
                               float duration) {
  duration = FlightSeconds(duration);
  const std::vector<CoinTween*>& list = GetTweenList(kRewardPictures);
  const int n = static_cast<int>(list.size());
  const int timeCoin = coinAmount / n;
  // Picture 0 takes the remainder of the whole-number division: 50 coins give 2 to each of 19
  // pictures and 2 + 10 = 12 to picture 0, 50 in all. With 7 coins the others carry 0 and picture
  // 0 carries 7.
  const int finalCoin = timeCoin + coinAmount % n;
  const std::uint32_t id = OpenFlight(finalCoin, timeCoin, std::move(onComplete));
  for (int i = 0; i < n; ++i) {
    CoinTween* coin = list[static_cast<std::size_t>(i)];
    // Must be set before the next OpenFlight, which drops a flight whose id no picture carries.
    coin->flightId = id;
    coin->Move(
        i, startPos, GetBezierPosByType(type), targetTrans, -1.0f,
        [this, coin] { OnCoinLanded(*coin); }, duration);
  }
}

CoinTween* CoinTweenPanel::ShowSingleCoin(const engine::Vec2& anchorPos, engine::Node* targetTrans,
                                          int coinAmount, int type, float acce,
                                          std::function<void()> onComplete, float duration) {
  return ShowSingleCoin(AnchorToWorld(anchorPos), targetTrans, coinAmount, type, acce,
                        std::move(onComplete), duration);
}

CoinTween* CoinTweenPanel::ShowSingleCoin(const engine::Vec3& startPos, engine::Node* targetTrans,
                                          int coinAmount, int type, float acce,
                                          std::function<void()> onComplete, float duration) {
  duration = FlightSeconds(duration);
  CoinTween* coin = GetTweenList(1).front();
  // A single picture is picture 0 of a flight of one: it credits all and closes it.
  coin->flightId = OpenFlight(coinAmount, 0, std::move(onComplete));
  coin->Move(
      0, startPos, GetBezierPosByType(type), targetTrans, acce,
      [this, coin] { OnCoinLanded(*coin); }, duration);
  return coin;
}

float CoinTweenPanel::FlightSeconds(float duration) {
  // Less motion for the player who asked for it: the coins get there sooner.
  return PlayerSettings::ReducedMotion() ? duration * PlayerSettings::kReducedFlightScale
                                         : duration;
}

void CoinTweenPanel::IncreaseCoin(int coin) {
  if (onReceivedCoin) onReceivedCoin(coin);
}

const std::vector<CoinTween*>& CoinTweenPanel::GetTweenList(int count) {
  taken_.clear();
  const auto wanted = static_cast<std::size_t>(std::max(count, 0));
  for (const auto& ref : coinTweens) {
    if (taken_.size() >= wanted) break;
    CoinTween* coin = ref.Get();
    // Inactive means free, so a coin still fading out is passed over. A coin also counts as
    // inactive while a parent is switched off, and may then be taken in mid-flight; its new
    // flightId cuts it loose from the old flight.
    if (coin && !coin->GetNode().ActiveInHierarchy()) taken_.push_back(coin);
  }
  while (taken_.size() < wanted) {
    CoinTween* coin = MakePicture();
    coinTweens.emplace_back(coin);
    taken_.push_back(coin);
  }
  return taken_;
}

CoinTween* CoinTweenPanel::MakePicture() {
  engine::Node* parent = tweenParentTrans ? tweenParentTrans.Get() : &GetNode();
  engine::Node* copy = nullptr;
  if (const engine::Node* original = coinTweenTemplate.Get()) {
    copy = OwnEngine().Instantiate(*original, parent);
  } else {
    engine::Log::Error("CoinTweenPanel on \"" + GetNode().Path() +
                       "\": no coinTweenTemplate to copy; an empty coin stands in (set the "
                       "template in the scene)");
    copy = parent->CreateChild("CoinTween");
  }
  // Off until Move switches it on, so that the pool counts the new picture as idle.
  copy->SetActive(false);
  if (CoinTween* coin = copy->GetComponent<CoinTween>()) return coin;
  return copy->AddComponent<CoinTween>();
}

int CoinTweenPanel::DrawWhole(engine::Random& random, int first, int second) {
  if (first <= second) return random.Range(first, second);
  // Range gets its bounds in rising order and the draw is mirrored, which keeps `first` reachable:
  // for 3 and -3, a draw of 0 from Range(0, 6) gives 3 and a draw of 4 gives -1.
  return first - random.Range(0, first - second);
}

// Draws anew on each call, so the pictures of one flight get curves of their own. The offset is
// multiplied by 100 except in camera mode: a type 1 draw of (0.5, -2) moves the point by (50,
// -200), or by (0.5, -2) with a camera. An unlisted type returns the centre itself.
engine::Vec3 CoinTweenPanel::GetBezierPosByType(int typeIndex) {
  const engine::Vec3 centre =
      bezierControlPoint ? bezierControlPoint->Position() : GetNode().Position();
  const float scale =
      canvasRenderMode == engine::CanvasRenderMode::ScreenSpaceCamera ? 1.0f : 100.0f;
  float dx = 0.0f;
  float dy = 0.0f;
  switch (typeIndex) {
    case 1:
      dx = OwnEngine().random.Range(-1.5f, 1.5f);
      dy = static_cast<float>(DrawWhole(OwnEngine().random, -2, 0));
      break;
    case 2:
      dx = static_cast<float>(DrawWhole(OwnEngine().random, 3, -3));
      dy = static_cast<float>(DrawWhole(OwnEngine().random, -3, 0));
      break;
    case 3:
      dx = static_cast<float>(DrawWhole(OwnEngine().random, 6, -6));
      dy = static_cast<float>(DrawWhole(OwnEngine().random, -3, 3));
      break;
    case 4:
      dx = static_cast<float>(DrawWhole(OwnEngine().random, 6, -6));
      dy = static_cast<float>(DrawWhole(OwnEngine().random, -3, 0));
      break;
    case 5:
      dx = static_cast<float>(DrawWhole(OwnEngine().random, 7, -6));
      dy = static_cast<float>(DrawWhole(OwnEngine().random, -8, 0));
      break;
    default:
      break;
  }
  return centre + scale * engine::Vec3(dx, dy, 0.0f);
}

void CoinTweenPanel::OnTweenCompleted(int index, int finalCoin, int timeCoin,
                                      const std::function<void()>& returnAction) {
  if (index == 0) {
    // The share is credited before the callback runs, so the callback finds this picture's coins
    // already handed over.
    IncreaseCoin(finalCoin);
    if (returnAction) returnAction();
  } else {
    IncreaseCoin(timeCoin);
  }
}

std::uint32_t CoinTweenPanel::OpenFlight(int finalCoin, int timeCoin,
                                         std::function<void()> onComplete) {
  // Forget flights none of whose pictures is still on its way for them.
  std::erase_if(flights_, [this](const Flight& flight) {
    return std::none_of(coinTweens.begin(), coinTweens.end(),
                        [&](const auto& ref) { return ref && ref->flightId == flight.id; });
  });
  const std::uint32_t id = nextFlightId_++;
  // The counter may wrap round to 0, which is kept for pictures without a flight.
  if (nextFlightId_ == 0) nextFlightId_ = 1;
  flights_.push_back(Flight{id, finalCoin, timeCoin, std::move(onComplete)});
  return id;
}

void CoinTweenPanel::OnCoinLanded(CoinTween& coin) {
  const std::uint32_t id = coin.flightId;
  // Cleared before the callback runs: a flight opened inside it can then drop this one if no other
  // picture carries it, and a new id given to this coin is not wiped afterwards.
  coin.flightId = 0;
  const auto it = std::find_if(flights_.begin(), flights_.end(),
                               [id](const Flight& flight) { return flight.id == id; });
  if (it == flights_.end()) return;
  const int finalCoin = it->finalCoin;
  const int timeCoin = it->timeCoin;
  // The flight's callback may start another flight, which may reshuffle the list.
  std::function<void()> done;
  // Only picture 0 takes the callback; the entry itself stays in the list, so pictures landing
  // later still find their share.
  if (coin.index == 0) done = std::move(it->onComplete);
  OnTweenCompleted(coin.index, finalCoin, timeCoin, done);
}

}  // namespace game
