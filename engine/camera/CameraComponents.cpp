/*
 * Lists, per component type, the text names under which a file sets its configurable fields, each
 * bound to a member pointer. Members left out, such as the brain's blend progress or the shake's
 * phase, are runtime state that no file can set through this table.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShakeEffect.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents(ComponentRegistry& registry) {
  // The quoted names are the spelling files use, so renaming a C++ member leaves existing files
  // readable as long as its string stays the same. A new configurable member needs its own entry
  // here.
  registry.Register<VirtualCamera>()
      .Field("follow", &VirtualCamera::follow)
      .Field("lens", &VirtualCamera::lens)
      .Field("priority", &VirtualCamera::priority);
  registry.Register<FramingFollower>()
      .Field("cameraDistance", &FramingFollower::cameraDistance)
      .Field("trackedObjectOffset", &FramingFollower::trackedObjectOffset)
      .Field("xDamping", &FramingFollower::xDamping)
      .Field("yDamping", &FramingFollower::yDamping)
      .Field("zDamping", &FramingFollower::zDamping)
      .Field("deadZoneWidth", &FramingFollower::deadZoneWidth)
      .Field("deadZoneHeight", &FramingFollower::deadZoneHeight)
      .Field("minimumFOV", &FramingFollower::minimumFOV)
      .Field("maximumFOV", &FramingFollower::maximumFOV)
      .Field("minimumOrthoSize", &FramingFollower::minimumOrthoSize)
      .Field("maximumOrthoSize", &FramingFollower::maximumOrthoSize);
  registry.Register<CameraBrain>()
      .Field("defaultBlend", &CameraBrain::defaultBlend)
      .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
  registry.Register<CameraShakeEffect>()
      .Field("strength", &CameraShakeEffect::strength)
      .Field("frequency", &CameraShakeEffect::frequency);
}

}  // namespace engine
