#pragma once
// The panel registry on the interface root: finds every panel once and hands
// them out by class; converts positions between world, screen and canvas; holds
// the HUD's level title label.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class UIManager : public SingletonManager<UIManager> {
  COMPONENT_TYPE(UIManager)

 public:
  std::vector<engine::Ref<BaseUIManager>> UIList;
  std::map<std::string, engine::Ref<BaseUIManager>, std::less<>> UIDic;
  engine::Ref<engine::Canvas> canvas;
  /// The HUD's level title label; written by the level manager.
  engine::Ref<engine::Text> levelNumText;

  void Awake() override;
  void Start() override;
  /// Escape (a controller's B) gives up a plug the cursor holds, else closes the topmost
  /// open panel, else (Escape, in a window) asks whether to quit; Start opens the settings.
  void Update() override;
  /// Opens the settings window unless it is open.
  void OpenSettings();
  /// Hands the back key to the open panels, topmost first, until one closes; answers
  /// whether one did.
  bool CloseTopmostPanel();

  /// The registered panel of class T, or null (an error line names the class).
  template <class T>
  static T* GetPanel() {
    return dynamic_cast<T*>(FindPanel(T::StaticTypeName()));
  }
  template <class T>
  static void ShowPanel() {
    if (T* panel = GetPanel<T>()) panel->Show();
  }
  template <class T>
  static void HidePanel() {
    if (T* panel = GetPanel<T>()) panel->Hide();
  }

  /// The main camera's screen point of a world point.
  static engine::Vec3 WorldToScreen(const engine::Vec3& worldPos);
  /// The canvas-local point under a screen point.
  static engine::Vec2 ScreenToRectPos(const engine::Vec3& screenPos);
  /// ScreenToRectPos(WorldToScreen(worldPos)).
  static engine::Vec2 WorldToRect(const engine::Vec3& worldPos);

 private:
  static BaseUIManager* FindPanel(std::string_view className);
  /// The registered panel of class T, or null without a word: a scene may leave it out.
  template <class T>
  T* Quietly() const {
    for (const auto& panel : UIList)
      if (T* found = dynamic_cast<T*>(panel.Get())) return found;
    return nullptr;
  }
};

}  // namespace game
