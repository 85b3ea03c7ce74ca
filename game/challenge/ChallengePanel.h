#pragma once
// Challenge mode's level select: two tabs (easy, named "Normal" in the tree,
// and hard), each a scrolling grid with one button per level template; the
// lives bar with the countdown to the next life; the add-life window (a
// rewarded advert, or 100 coins without adverts); and the hard tab's lock
// overlay, which lifts once as many hard levels are open as the shorter of
// the two lists holds. The buttons are made on the first show and kept.
// While the panel is shown it runs the refill step: a life comes back each
// time the countdown reaches 0. Key L takes a life away (debug).
//
// At full lives the add-life buttons cannot be pressed, so the window never
// takes coins or an advert for nothing. Back hides the panel and, when a
// challenge or boss level is on screen, restarts the current normal level.

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChallengePanel : public BaseUIManager {
  COMPONENT_TYPE(ChallengePanel)

 public:
  engine::Ref<engine::Button> BackBtn;
  engine::Ref<engine::Button> NormalBtn;
  engine::Ref<engine::Button> HardBtn;
  engine::Ref<engine::Button> AddLifeBtn;
  engine::Ref<engine::Text> LifeCountText;
  engine::Ref<engine::Text> LifeCountDownText;
  engine::Ref<engine::Image> HardLockProgressSlider;
  engine::Ref<engine::Text> HardLockProgressTxt;
  engine::Ref<engine::Node> NormalBig;
  engine::Ref<engine::Node> NormalSmall;
  engine::Ref<engine::Node> HardBig;
  engine::Ref<engine::Node> HardSmall;
  engine::Ref<engine::Node> Body_Normal;
  engine::Ref<engine::Node> Body_Hard;
  engine::Ref<engine::Node> Hard_Lock;
  engine::Ref<engine::Node> EasyBtnTemplate;
  engine::Ref<engine::Node> HardBtnTemplate;
  engine::Ref<engine::Node> EasyParent;
  engine::Ref<engine::Node> HardParent;
  engine::Ref<engine::Node> AddLifePanel;
  engine::Ref<engine::Text> windowLifeCountText;
  engine::Ref<engine::Text> windowLifeCountDownText;
  engine::Ref<engine::Button> AddLifeCloseBtn;
  engine::Ref<engine::Button> AddLifeAdBtn;
  /// Hard levels that must be open before the overlay lifts (set at creation).
  std::int32_t UnlockHardLevelMaxLevel = 10;
  float UnlockHardLevelMaxLevelValue = 10.0f;
  /// Coins one life costs without adverts.
  static constexpr std::int32_t LifePrice = 100;

  /// Creation: finds the tree, sizes the lock, binds the clicks, opens the easy tab.
  void Awake() override;
  /// Each show starts with the add-life window closed.
  void OnEnable() override;
  /// First visible frame: the lives bar, then the buttons.
  void Start() override;
  /// The refill step and key L.
  void Update() override;

  /// Opens the add-life window.
  void ShowLifePanel();
  /// Closes the add-life window.
  void CloseAddLifePanel();
  /// Buys a life with an advert or with coins.
  void AddLifeAd();
  /// One life more, up to the maximum.
  void AddLife();
  /// Writes lives and countdown into both bars; the add-life buttons follow.
  void UpdateUI();
  /// The refill step: a life back whenever the countdown has run out.
  void CountDownTime();
  /// Leaves the panel (and a challenge or boss level for the normal level).
  void OnBackBtnPress();
  /// Escape closes the add-life window when it is open, else leaves as the back button does.
  bool Back() override;
  /// Shows the easy tab.
  void OnNormalModeClick();
  /// Shows the hard tab and its lock.
  void OnHardModeClick();
  /// Shows the lock overlay with its progress until enough hard levels are open.
  void CheckHardLock();
  /// Makes one button per easy template.
  void SpawnEasyLevelBtn();
  /// Makes one button per hard template.
  void SpawnHardLevelBtn();
  /// "mm:ss" of a number of seconds, each part two digits; below 0 reads 00:00.
  static std::string FormatTime(float time);

  /// Hard levels that lift the overlay: the shorter list's length.
  std::int32_t HardLockTarget() const;

 private:
  bool AdvertMode() const;
  bool LivesFull() const;
  void RefreshAddLifeButtons();
  bool spawned_ = false;
};

}  // namespace game
