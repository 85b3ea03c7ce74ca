#include "game/demo/UpgradePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/audio/VibratorManager.h"
#include "game/common/NameCode.h"
#include "game/common/SearchUtils.h"

namespace game {

void UpgradePanel::Awake() {
  BaseUIManager::Awake();
  closeBtn =
      SearchUtils::LFirstOrDefault<engine::Button>(GetNode(), NameCode::UpgradePanelCloseBtn, true);
  if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { Hide(); });
  const engine::Engine* engine = GetEngine();
  endPos = -static_cast<float>(engine ? engine->screen.width : 0);
  if (auto* panelRect = GetNode().GetComponent<engine::RectTransform>()) {
    // The anchored x is in the canvas's units, which are screen pixels only at the canvas's
    // reference size: the panel's own width is how far it must go to leave the screen.
    panelRect->EnsureLayout();
    const float width = panelRect->Size().x;
    if (width > 0.0f) endPos = -width;
    panelRect->SetAnchoredPosition({endPos, 0.0f});
  }
}

void UpgradePanel::LShow() {
  auto* panelRect = GetNode().GetComponent<engine::RectTransform>();
  if (!panelRect) return;
  engine::TweenEngine::Of(*this).KillAll(GetNode());
  engine::WidgetTweens::AnchorPosX(*panelRect, 0.0f, 0.8f).SetEase(engine::Ease::OutCubic);
}

void UpgradePanel::LHide() {
  VibratorManager::Trigger(*this, 0);
  auto* panelRect = GetNode().GetComponent<engine::RectTransform>();
  if (!panelRect) return;
  engine::TweenEngine::Of(*this).KillAll(GetNode());
  engine::WidgetTweens::AnchorPosX(*panelRect, endPos, 0.5f).SetEase(engine::Ease::OutCubic);
}

bool UpgradePanel::Back() {
  // The panel stays active off screen: only a panel slid out is open.
  if (!ShowIng) return false;
  Hide();
  return true;
}

}  // namespace game
