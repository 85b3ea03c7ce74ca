#pragma once
// The component on the main camera's node that lets virtual cameras drive the
// Camera beside it. Every LateUpdate -- after the game has moved the targets
// and tweened the lenses -- it updates every active virtual camera, picks the
// live one (highest priority, ties: most recently activated) and writes its
// position, rotation and lens into the Camera.
//
// When the live camera changes, the brain blends from what the Camera shows at
// that moment to the new camera with defaultBlend, read at the moment of the
// change: position along a straight line, rotation along the shortest arc and
// every lens value linearly, weighted by the blend style's curve. The frame of
// the change still shows the old view; each later frame adds its delta, and
// the frame on which the blend time is reached shows the new camera exactly.
// While the old camera stays active it keeps moving during the blend; a blend
// interrupted by another change continues from the view at that moment. Cut
// (or a blend time of 0) switches at once, and so does the first virtual
// camera the brain ever shows, so a scene opens on its framing. With no active
// virtual camera the brain leaves the Camera alone, free to be moved by hand.
// An enabled CameraShakeEffect on the same node is applied after the brain has
// placed the Camera.

#include "engine/camera/BlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

class CameraBrain : public Component {
  COMPONENT_TYPE(CameraBrain)
 public:
  /// Blend used whenever the live virtual camera changes.
  BlendDefinition defaultBlend;
  /// Run damping and blends on real time instead of game time.
  bool ignoreTimeScale = false;

  /// The virtual camera the brain shows (or blends to), or null.
  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  /// Whether a blend is under way.
  bool IsBlending() const { return blending_; }
  /// The view the brain last wrote into its Camera, before any shake.
  const CameraState& Output() const { return output_; }

  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Drive(Camera& camera, float deltaTime);
  void SwitchTo(VirtualCamera* next, const Camera& camera);

  Ref<VirtualCamera> live_;
  bool hasShownCamera_ = false;
  bool blending_ = false;
  BlendDefinition blend_;
  float blendElapsed_ = 0.0f;
  Ref<VirtualCamera> blendFrom_;  // the outgoing camera while it stays active
  CameraState blendFromState_;    // its last view, or the view frozen at the change
  CameraState output_;
  bool reportedMissingCamera_ = false;
};

}  // namespace engine
