/*
 * Collects a panel's images and texts at Awake and later scales or colours that stored set. Show
 * and Hide set the flag and then call the virtual LShow and LHide, so a derived panel can change
 * how it appears without handling the flag. The tweened helpers list their targets before
 * starting, because the shared completion callback needs their number. Widgets added later are
 * missed until Awake runs again.
 */
#include "game/ui/BaseUIManager.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

namespace {

// Calls `complete` once, when the last of `count` tweens has ended; at once
// when there are none.
std::function<void()> CountDown(int count, std::function<void()> complete) {
  // An empty function tells the callers to attach nothing to their tweens.
  if (!complete) return {};
  if (count <= 0) {
    complete();
    return {};
  }
  // The count is shared because every tween gets its own copy of the returned function. With three
  // targets it goes 3, 2, 1, 0 and the third end calls `complete`; a tween that never reports its
  // end holds the call back.
  auto left = std::make_shared<int>(count);
  return [left, complete] {
    if (--*left == 0) complete();
  };
}

}  // namespace

void BaseUIManager::Awake() {
  // Cleared first so that a second Awake does not list widgets twice.
  imagelist.clear();
  textlist.clear();
  for (engine::Image* image : GetNode().GetComponentsInChildren<engine::Image>(true))
    imagelist.emplace_back(image);
  for (engine::Text* text : GetNode().GetComponentsInChildren<engine::Text>(true))
    textlist.emplace_back(text);
  Adapt();
}

void BaseUIManager::Show() {
  ShowIng = true;
  LShow();
}

void BaseUIManager::Hide() {
  ShowIng = false;
  LHide();
}

void BaseUIManager::LShow() {
  GetNode().SetActive(true);
}

void BaseUIManager::LHide() {
  GetNode().SetActive(false);
}

void BaseUIManager::Adapt() {
  if (const auto* rectTransform = GetNode().GetComponent<engine::RectTransform>())
    rect = rectTransform->GetRect();
}

bool BaseUIManager::Back() {
  // Bars and effects are not dialogs: the key passes to what lies below them.
  return false;
}

// Answers true even for a missing or spent button, so the key does not reach the panels below.
bool BaseUIManager::PressForBack(engine::Button* button) {
  if (button && button->IsInteractable()) button->onClick.Invoke();
  return true;
}

// The references are tested because a widget may have gone since Awake. The scale is local, so a
// listed widget below another listed one is shrunk by both: 0.5 on each shows the inner one at
// 0.25.
void BaseUIManager::UIToScale(const engine::Vec3& scale, const std::string& except) {
  for (const auto& image : imagelist)
    if (image && image->GetNode().Name() != except) image->GetNode().SetLocalScale(scale);
  for (const auto& text : textlist)
    if (text && text->GetNode().Name() != except) text->GetNode().SetLocalScale(scale);
}

void BaseUIManager::UIToScaleTween(const engine::Vec3& scale, float timer,
                                   const std::string& except, std::function<void()> complete) {
  std::vector<engine::Node*> targets;
  for (const auto& image : imagelist)
    if (image && image->GetNode().Name() != except) targets.push_back(&image->GetNode());
  for (const auto& text : textlist)
    if (text && text->GetNode().Name() != except) targets.push_back(&text->GetNode());
  // With no targets left, `complete` runs here, before this method returns, so callers must be
  // ready for it at once.
  auto onEach = CountDown(static_cast<int>(targets.size()), std::move(complete));
  for (engine::Node* node : targets) {
    auto tween = engine::TweenEngine::Of(*this).Scale(*node, scale, timer).SetUnscaledTime();
    if (onEach) tween.OnComplete(onEach);
  }
}

void BaseUIManager::UIToColor(const engine::Color& color, const std::string& except) {
  for (const auto& image : imagelist)
    if (image && image->GetNode().Name() != except) image->SetColor(color);
  for (const auto& text : textlist)
    if (text && text->GetNode().Name() != except) text->SetColor(color);
}

void BaseUIManager::UIToColorTween(const engine::Color& color, float timer,
                                   const std::string& except, std::function<void()> complete) {
  // Images and texts are held by their common base, so one countdown covers both kinds.
  std::vector<engine::Graphic*> targets;
  for (const auto& image : imagelist)
    if (image && image->GetNode().Name() != except) targets.push_back(image.Get());
  for (const auto& text : textlist)
    if (text && text->GetNode().Name() != except) targets.push_back(text.Get());
  auto onEach = CountDown(static_cast<int>(targets.size()), std::move(complete));
  for (engine::Graphic* graphic : targets) {
    auto tween = engine::WidgetTweens::Color(*graphic, color, timer).SetUnscaledTime();
    if (onEach) tween.OnComplete(onEach);
  }
}

}  // namespace game
