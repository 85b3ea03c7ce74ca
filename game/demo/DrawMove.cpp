/*
 * Drives a looping path tween on the hand through points read from marker nodes. Awake gathers the
 * nodes, Start turns the live ones into local points, and StartMotion builds the tween from them.
 * Enable can call StartMotion again at any time, so it has to cope with missing points and with a
 * tween that is already running.
 */
#include "game/demo/DrawMove.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr const char* kHandName = "Hand";
constexpr const char* kMarkerName = "Pos";
constexpr int kPathResolution = 10;

// The name search of the scene tools: active nodes, depth-first, the node before its children.
void CollectMarkers(engine::Node& node, std::vector<engine::Ref<engine::Node>>& out) {
  // An inactive node ends the search for its whole subtree, so active markers below it are left
  // out too.
  if (!node.ActiveSelf()) return;
  if (node.Name() == kMarkerName) out.emplace_back(&node);
  for (const auto& child : node.Children()) CollectMarkers(*child, out);
}
}  // namespace

void DrawMove::Awake() {
  engine::Node& node = GetNode();
  hand_ = node.FindChild(kHandName);
  markers_.clear();
  CollectMarkers(node, markers_);
}

void DrawMove::Start() {
  points_.clear();
  for (const engine::Ref<engine::Node>& held : markers_) {
    const engine::Node* marker = held.Get();
    if (!marker) continue;
    const engine::RectTransform* rect = engine::RectTransform::Of(*marker);
    // Interface nodes give their anchored position, others their local x and y; z is flattened to
    // 0 for both.
    const engine::Vec2 at =
        rect ? rect->AnchoredPosition()
             : engine::Vec2(marker->LocalPosition().x, marker->LocalPosition().y);
    points_.emplace_back(at.x, at.y, 0.0f);
  }
  StartMotion();
}

void DrawMove::Update() {
  const engine::Engine* engine = GetEngine();
  if (engine && engine->input.GetMouseButtonDown(0)) GetNode().SetActive(false);
}

void DrawMove::Enable(bool enable) {
  // Before Start has run there are no points, so this does nothing and Start begins the motion
  // later.
  if (enable) StartMotion();
  GetNode().SetActive(enable);
}

void DrawMove::StartMotion() {
  engine::Node* hand = hand_.Get();
  // Both refusals share one flag, so only the first is logged for this component, however often
  // Enable is called.
  auto refuse = [this](const std::string& why) {
    if (!reported_) engine::Log::Error("DrawMove on \"" + GetNode().Path() + "\": " + why);
    reported_ = true;
  };
  if (!hand) return refuse("has no child named \"Hand\" to move; add one under it");
  if (points_.empty()) return;  // markers not recorded yet, or none placed
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  // Clears the earlier loop first; otherwise each Enable would add another endless tween pulling
  // at the same hand.
  tweens.KillAll(*hand);
  hand->SetLocalPosition(points_.front());
  // Written as a negation so that a NaN duration is refused as well. The hand already stands on
  // the first point by now.
  if (!(moveSpeed > 0.0f))
    return refuse(
        "moveSpeed must be above 0 seconds for the hand to move; set the seconds of one pass");
  engine::PathOptions options;
  options.type = engine::PathType::Linear;
  options.resolution = kPathResolution;
  options.local = true;
  tweens.MovePath(*hand, points_, moveSpeed, options)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, isPingPong ? engine::LoopType::Yoyo : engine::LoopType::Restart);
}

}  // namespace game
