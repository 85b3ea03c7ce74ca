#pragma once
// Base of every panel under the interface root: collects its images and texts
// at creation, shows and hides itself through two virtual hooks, and offers
// scale and colour helpers over its widgets. UIManager finds panels by class.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseUIManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> imagelist;
  std::vector<engine::Ref<engine::Text>> textlist;
  engine::Rect rect;
  /// True after Show, false after Hide.
  bool ShowIng = false;

  /// Creation hook: collects the widgets, then Adapt.
  void Awake() override;

  /// Marks the panel shown and makes it visible.
  void Show();
  /// Marks the panel hidden and makes it invisible.
  void Hide();
  /// Makes the panel visible (activates its node).
  virtual void LShow();
  /// Makes the panel invisible (deactivates its node).
  virtual void LHide();
  /// Layout hook: stores the panel's canvas rectangle.
  virtual void Adapt();
  /// The back key (Escape) reached this panel, topmost first: closes it the way its own
  /// button would and answers true, or answers false when it is not open as a dialog.
  virtual bool Back();

  void UIToScale(const engine::Vec3& scale, const std::string& except);
  void UIToScaleTween(const engine::Vec3& scale, float timer, const std::string& except,
                      std::function<void()> complete = {});
  void UIToColor(const engine::Color& color, const std::string& except);
  void UIToColorTween(const engine::Color& color, float timer, const std::string& except,
                      std::function<void()> complete = {});

 protected:
  /// Back-key helper: clicks the panel's way-on button when it takes clicks (a button
  /// already spent waits for the panel's own leaving) and answers true, the key taken.
  static bool PressForBack(engine::Button* button);

  BaseUIManager() = default;
  BaseUIManager(const BaseUIManager&) = default;
};

}  // namespace game
