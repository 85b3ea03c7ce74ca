/*
 * Builds a small scene in which coin pictures can fly without the rest of the game's interface.
 * The constructor wires a canvas, the flight panel and a target icon, and replaces the panel's
 * receiver with one that appends to `credits`. Tests then start a flight through `panel`, advance
 * time with `RunFor` and read the outcome from `credits` or the panel's pictures.
 */
#pragma once
// A coin flight panel as the interface holds it: a canvas, the panel with its
// "Coins", "BezierControlPoint" and "TempRect" children, a coin template
// (picture plus CoinTween) and a coin icon to land on.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coins/CoinTween.h"
#include "game/coins/CoinTweenPanel.h"
#include "support/StandardTestEngine.h"

namespace game::coinflight {

class CoinFlightFixture {
 public:
  explicit CoinFlightFixture(
      engine::CanvasRenderMode mode = engine::CanvasRenderMode::ScreenSpaceOverlay)
      : coinTemplate(engine::Node::CreateDetached("CoinTween")) {
    engine::RectTransform::Require(*coinTemplate);
    coinTemplate->AddComponent<engine::Image>()->raycastTarget = false;
    coinTemplate->AddComponent<CoinTween>();

    auto canvasNode = engine::Node::CreateDetached("UI");
    canvasNode->AddComponent<engine::Canvas>()->renderMode = mode;
    engine::RectTransform::Require(*canvasNode);
    engine::Node* panelNode = canvasNode->CreateChild("CoinTweenPanel");
    engine::RectTransform::Require(*panelNode);
    engine::RectTransform::Require(*panelNode->CreateChild("Coins"));
    engine::Node* control = panelNode->CreateChild("BezierControlPoint");
    engine::RectTransform::Require(*control).SetAnchoredPosition(engine::Vec2(0.0f, 300.0f));
    engine::RectTransform::Require(*panelNode->CreateChild("TempRect"));
    icon = canvasNode->CreateChild("CoinIcon");
    engine::RectTransform::Require(*icon).SetAnchoredPosition(engine::Vec2(400.0f, 800.0f));
    panel = panelNode->AddComponent<CoinTweenPanel>();
    // The template stays detached and is owned by the fixture, so it is never part of the running
    // scene.
    panel->coinTweenTemplate = coinTemplate.get();
    engine.GetScene().AddRoot(std::move(canvasNode));
    // The receiver captures `this`, so the fixture must stay at one address for as long as the
    // panel can deliver coins.
    panel->onReceivedCoin = [this](int coins) { credits.push_back(coins); };
  }

  /// Runs frames of `step` seconds for `seconds` in all.
  void RunFor(double seconds, double step = 0.02) {
    // The small margin stops rounding in `t` from adding a frame: 0.04 s runs exactly two frames
    // of 0.02. A time that is no multiple of the step is rounded up, so 0.05 s runs three.
    for (double t = 0.0; t < seconds - 1e-9; t += step) engine.Frame(step);
  }

  int Credited() const {
    int sum = 0;
    for (int c : credits) sum += c;
    return sum;
  }

  // A picture that has landed but is still fading counts as active.
  std::size_t ActiveCoins() const {
    std::size_t active = 0;
    for (const auto& coin : panel->coinTweens) active += coin->GetNode().ActiveSelf() ? 1 : 0;
    return active;
  }

  // Declared first because the engine must exist before the constructor's initialiser list creates
  // the template node.
  testsupport::StandardTestEngine engine;
  std::unique_ptr<engine::Node> coinTemplate;
  engine::Node* icon = nullptr;
  CoinTweenPanel* panel = nullptr;
  std::vector<int> credits;
};

}  // namespace game::coinflight
