#pragma once
// The settings button of the HUD and the small window it opens: two toggles,
// sound and vibration, whose icons show the audio manager's stored switches,
// and the assists toggle, whose icon shows the stored assists switch.
// The window starts hidden and only its own two buttons open and close it.
//
// Below them the player's other settings (PlayerSettings): music and effects
// volume sliders, full screen and reduced motion toggles and the interface
// size, a button that steps through the sizes and names the one in use. The
// stored settings are applied to the engine at start, so they hold from the
// first frame of every run.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AudioManager;

class SettingBtn : public BaseUIManager {
  COMPONENT_TYPE(SettingBtn)

 public:
  /// Sound toggle icons by switch value: 0 off, 1 on.
  std::vector<std::shared_ptr<engine::Sprite>> soundSprites;
  /// Vibration toggle icons by switch value: 0 off, 1 on.
  std::vector<std::shared_ptr<engine::Sprite>> vibratorSprites;
  engine::Ref<engine::Button> setting;
  engine::Ref<engine::Button> sound;
  engine::Ref<engine::Image> soundIcon;
  engine::Ref<engine::Button> vibrator;
  engine::Ref<engine::Image> vibratorIcon;
  /// Assists toggle icons by switch value: 0 off, 1 on.
  std::vector<std::shared_ptr<engine::Sprite>> assistsSprites;
  engine::Ref<engine::Button> assists;
  engine::Ref<engine::Image> assistsIcon;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> effectsSlider;
  /// Icons of the full-screen and reduced-motion toggles by value: 0 off, 1 on.
  std::vector<std::shared_ptr<engine::Sprite>> switchSprites;
  engine::Ref<engine::Button> fullScreen;
  engine::Ref<engine::Image> fullScreenIcon;
  engine::Ref<engine::Button> reducedMotion;
  engine::Ref<engine::Image> reducedMotionIcon;
  engine::Ref<engine::Button> interfaceSize;
  /// Names the interface size in use.
  engine::Ref<engine::Text> interfaceSizeText;
  engine::Ref<engine::Button> close;
  /// The settings window.
  engine::Ref<engine::Node> Panel;
  /// Taken from the manager registry at start.
  engine::Ref<AudioManager> audioManager;

  void Awake() override;
  void Start() override;

  /// Opens the window with a click sound.
  void ShowPanel();
  /// Hides the window silently.
  void HidePanel();
  /// Closes the window with a click sound.
  void ClosePanel();
  /// Escape closes the settings window while it is open; the gear itself is no dialog.
  bool Back() override;
  /// Turns sound on or off and shows the matching icon.
  void SoundSwitch();
  /// Turns vibration on or off and shows the matching icon.
  void VibratorSwitch();
  /// Turns the assists on or off and shows the matching icon.
  void AssistsSwitch();
  /// A light buzz for child buttons of the window.
  void ShowChildBtn();
  /// Turns full screen on or off.
  void FullScreenSwitch();
  /// Turns reduced motion on or off.
  void ReducedMotionSwitch();
  /// Steps to the next interface size.
  void InterfaceSizeSwitch();
  /// Shows every setting as stored (the window's widgets follow F11 too when it opens).
  void ShowSettings();

 private:
  void ShowIcon(engine::Image* icon, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                std::int32_t value, const char* which);
};

}  // namespace game
