#pragma once
// A running engine with one overlay canvas, and the few steps interface tests
// repeat: adding a widget, pressing and releasing the pointer.

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/StandardTestEngine.h"

namespace uitest {

using namespace engine;

struct UiTestScene {
  explicit UiTestScene(int width = 1080, int height = 1920)
      : engine(EngineConfig{1, width, height}) {
    canvasNode = engine.GetScene().CreateRoot("Canvas");
    canvas = canvasNode->AddComponent<Canvas>();
    scaler = canvasNode->AddComponent<CanvasScaler>();
  }

  /// A child with a rectangle of `size` at `position` from the parent's centre.
  Node* Widget(Node* parent, const std::string& name, Vec2 position, Vec2 size,
               bool withImage = true) {
    Node* node = parent->CreateChild(name);
    auto& rect = RectTransform::Require(*node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    if (withImage) node->AddComponent<Image>();
    return node;
  }

  void Down(Vec2 screen) {
    engine.input.SetPointerPosition(screen);
    engine.input.SetMouseButtonState(0, true);
    engine.Frame(0.02);
  }
  void MoveTo(Vec2 screen) {
    engine.input.SetPointerPosition(screen);
    engine.Frame(0.02);
  }
  void Up(Vec2 screen) {
    engine.input.SetPointerPosition(screen);
    engine.input.SetMouseButtonState(0, false);
    engine.Frame(0.02);
  }
  void Tap(Vec2 screen) {
    Down(screen);
    Up(screen);
  }

  testsupport::StandardTestEngine engine;
  Node* canvasNode = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

}  // namespace uitest
