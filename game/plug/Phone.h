#pragma once
// A phone on the table: its charge bar fills while its plug is powered and
// drains down to `minPower` while it is not; full, it reads "FULL", and once
// drained it reads "EMPTY" while icon and caption blink. The charge lives on
// across power changes within one level copy.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "game/plug/Equipment.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class Phone : public Equipment {
  COMPONENT_TYPE(Phone)

 public:
  /// The charge bar; its fill amount (0..1) is the charge.
  engine::Ref<engine::Image> slider;
  /// The power icon.
  engine::Ref<engine::Image> power;
  /// The caption ("FULL" / "EMPTY").
  engine::Ref<engine::Text> tips;
  /// Colour of bar, icon and caption when powered or full.
  engine::Color fullPower{0.3f, 0.85f, 0.35f, 1.0f};
  std::shared_ptr<engine::Sprite> fullPowerIcon;
  /// Colour of bar, icon and caption when unpowered or empty.
  engine::Color lowPower{0.9f, 0.25f, 0.2f, 1.0f};
  std::shared_ptr<engine::Sprite> lowPowerIcon;
  /// Charge gained or lost per second.
  float speed = 1.0f;
  /// Charge at which draining stops and the phone reads "EMPTY".
  float minPower = 0.3f;
  /// The blink loops of icon and caption while empty.
  engine::SequenceHandle powerSeq;
  engine::SequenceHandle tipsSeq;
  /// Configured, not used.
  engine::Ref<engine::Image> battery;

  /// A phone starts unpowered.
  void Start() override;
  /// Charges, drains and shows the caption.
  void Update() override;
  /// Power arrives: full colours, caption hidden, blinking stops.
  void SwitchOn(float value) override;
  /// Power goes away: low colours, caption hidden.
  void SwitchOff() override;

 private:
  void ShowTips(const char* text, const engine::Color& color);
  void HideTips();
  void StartBlinking();
};

}  // namespace game
