#pragma once
// The coin flight on the interface canvas: a handful of coin pictures spring
// from a point, curve through scattered control points and land on a target
// (the HUD's coin icon), crediting their shares through `onReceivedCoin` as
// they land. A reward always flies 20 pictures; picture 0 carries the
// remainder, flies slowest, lands last and then calls the flight's callback.
//
// The pictures are pooled under the child "Coins": a flight takes the
// inactive ones first and copies `coinTweenTemplate` only for what is
// missing, so once the pool holds 20 a flight makes no new nodes and
// allocates nothing. Pictures are never destroyed. Each flight's shares are
// kept by the panel until its last picture has landed or has been taken for a
// later flight, so a picture that lands late still credits its own flight.
// Coin pictures live below this panel: the panel must outlive them.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {
class RectTransform;
}

namespace game {

class CoinTween;

class CoinTweenPanel : public engine::Component {
  COMPONENT_TYPE(CoinTweenPanel)

 public:
  /// The coin picture copied when the pool runs short.
  engine::Ref<engine::Node> coinTweenTemplate;
  /// Child "Coins": parent of every coin picture.
  engine::Ref<engine::Node> tweenParentTrans;
  /// Every coin picture ever made or found under the panel.
  std::vector<engine::Ref<CoinTween>> coinTweens;
  /// Child "TempRect": turns an anchored canvas position into a world position.
  engine::Ref<engine::RectTransform> tempRect;
  engine::CanvasRenderMode canvasRenderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
  /// Child "BezierControlPoint": the centre the control points scatter around.
  engine::Ref<engine::Node> bezierControlPoint;
  /// Called with each landed picture's share of coins.
  std::function<void(int)> onReceivedCoin;

  /// Number of pictures a reward flies.
  static constexpr int kRewardPictures = 20;

  void Awake() override;

  /// A reward flight from an anchored canvas position.
  void ShowCoins(const engine::Vec2& anchorPos, engine::Node* targetTrans, int coinAmount, int type,
                 std::function<void()> onComplete, float duration);
  /// A reward flight of 20 pictures carrying `coinAmount` in total from a world position.
  void ShowCoins(const engine::Vec3& startPos, engine::Node* targetTrans, int coinAmount, int type,
                 std::function<void()> onComplete, float duration);
  /// One picture carrying `coinAmount`, from an anchored canvas position.
  CoinTween* ShowSingleCoin(const engine::Vec2& anchorPos, engine::Node* targetTrans,
                            int coinAmount, int type, float acce, std::function<void()> onComplete,
                            float duration);
  /// One picture carrying `coinAmount`, from a world position.
  CoinTween* ShowSingleCoin(const engine::Vec3& startPos, engine::Node* targetTrans, int coinAmount,
                            int type, float acce, std::function<void()> onComplete, float duration);
  /// The flight time a flight asked for `duration` takes: shorter under reduced motion.
  static float FlightSeconds(float duration);
  /// Credits `coin` through onReceivedCoin, when set.
  void IncreaseCoin(int coin);
  /// Exactly `count` pictures: idle ones first, new copies for the rest. The list
  /// is the panel's own and is rewritten by the next call.
  const std::vector<CoinTween*>& GetTweenList(int count);
  /// A control point scattered around `bezierControlPoint` by the pattern `typeIndex`.
  engine::Vec3 GetBezierPosByType(int typeIndex);
  /// A picture landed: picture 0 credits `finalCoin` and ends the flight, others `timeCoin`.
  void OnTweenCompleted(int index, int finalCoin, int timeCoin,
                        const std::function<void()>& returnAction);

 private:
  struct Flight {
    std::uint32_t id = 0;
    int finalCoin = 0;
    int timeCoin = 0;
    std::function<void()> onComplete;
  };

  std::uint32_t OpenFlight(int finalCoin, int timeCoin, std::function<void()> onComplete);
  void OnCoinLanded(CoinTween& coin);
  CoinTween* MakePicture();
  engine::Vec3 AnchorToWorld(const engine::Vec2& anchorPos);
  /// A whole number between two bounds in either order, the first included.
  static int DrawWhole(engine::Random& random, int first, int second);

  std::vector<CoinTween*> taken_;
  std::vector<Flight> flights_;
  std::uint32_t nextFlightId_ = 1;
};

}  // namespace game
