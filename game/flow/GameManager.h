#pragma once
// Owns the run of the game: the process-wide game state, the frame rate, the
// SDK start-up that starts the stored level, and the answer to a LevelState
// notice (the end panel that fits the state already decided). Also counts play
// time for the spacing of interstitial adverts and watches the H, J, K keys.
//
// The SDK and AD settings come from the scene; a launch can override them
// with the launch settings "SDK" (None, MD, Osprey) and "AD" (None, MaxAd),
// read once at creation.
//
// A scene without a LevelManager is a scene that lists no levels (the
// template's demo board): the game still goes to Playing and says so once
// as information, since nothing there is missing.

#include <array>
#include <string>

#include "game/core/GameState.h"
#include "game/core/LevelState.h"
#include "game/core/SingletonManager.h"
#include "game/sdk/ADSDK.h"
#include "game/sdk/DataAnalyticsSDK.h"

namespace game {

class GameManager : public SingletonManager<GameManager> {
  COMPONENT_TYPE(GameManager)

 public:
  /// The one game state of the process; any part reads it, a listed few write it.
  static inline GameState gameState = GameState::Ready;

  /// Which analytics module the SDK facade creates.
  DataAnalyticsSDK SDK = DataAnalyticsSDK::None;
  /// Which advert module the SDK facade creates; None also means props cost coins.
  ADSDK AD = ADSDK::None;
  /// Play time since start or since the last interstitial, in seconds.
  float gameTime = 0.0f;
  /// Least play time between two interstitials, in seconds.
  float interAdTime = 60.0f;

  /// Creation: 120 frames a second, launch settings, the LevelState handler.
  void Awake() override;
  /// Starts the SDK facade.
  void Start() override;
  /// The debug keys H, J, K and the play-time count.
  void Update() override;

  /// Starts the SDK facade; the level starts from its ready callback.
  void InitSDK();
  /// The facade's ready callback: Playing, then the stored level.
  void MrdReadyAction();
  /// Sets the game state (the level timer's way to fail a level).
  void ChangeGameState(GameState state);
  /// The LevelState handler: an end panel for Completed or Fail, else nothing.
  void ChangeGameState(LevelState& levelState);
  /// Shows the success panel of the level's type.
  void Success(LevelState& levelState);
  /// Shows the failure panel of the level's type with the record's message.
  void LevelFail(LevelState& levelState);
  /// Whether enough play time has passed for an interstitial.
  bool CheckPlayAd() const { return gameTime >= interAdTime; }
  /// Clears what one level leaves in the shared managers.
  void InitLevelData();

  /// The failure panel's text for a notice: its own, else "Out of moves!" when
  /// the level's moves ran out, else empty.
  static std::string FailMessage(const LevelState& levelState);

 private:
  enum class MissingPart { Grid, Camera, Guide, Count };
  void StartStoredLevel();
  void TellMissingOnce(MissingPart part, const char* type);

  std::array<bool, static_cast<std::size_t>(MissingPart::Count)> toldMissing_{};
  // The launch's level code is played at the first start only.
  bool levelCodePlayed_ = false;
};

}  // namespace game
