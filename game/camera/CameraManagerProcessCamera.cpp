/*
 * Translates the numbered camera requests of ProcessCamera into role-based calls on the scene's
 * CameraManager. ForScene finds the manager in the registry and wraps it. From then on each call
 * fetches the manager from its reference, turns the number into a role through RoleOf and forwards
 * the rest unchanged.
 */
#include "game/camera/CameraManagerProcessCamera.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraType.h"
#include "game/core/FuncManager.h"

namespace game {

namespace {

std::optional<CameraType> RoleOf(int cameraType) {
  if (cameraType == ProcessCamera::MainCamera) return CameraType::MainCamera;
  if (cameraType == ProcessCamera::AssistantCamera) return CameraType::AssistantCamera;
  engine::Log::Error("CameraManagerProcessCamera: camera number " + std::to_string(cameraType) +
                     " names no camera role; use 0 (main) or 1 (assistant)");
  return std::nullopt;
}

}  // namespace

CameraManagerProcessCamera::CameraManagerProcessCamera(CameraManager& manager)
    : manager_(&manager) {}

std::shared_ptr<ProcessCamera> CameraManagerProcessCamera::ForScene() {
  // Asked quietly: a scene without a camera switcher simply has no glance.
  const FuncManager* registry = FuncManager::Instance();
  if (!registry) return nullptr;
  const auto& managers = registry->ManagerDict();
  // Managers are filed under their type name and held by a more general type, so the entry still
  // has to be cast. A missing entry and one of another type both give null.
  const auto found = managers.find(CameraManager::StaticTypeName());
  if (found == managers.end()) return nullptr;
  auto* manager = dynamic_cast<CameraManager*>(found->second.Get());
  if (!manager) return nullptr;
  return std::make_shared<CameraManagerProcessCamera>(*manager);
}

void CameraManagerProcessCamera::SetFollowTarget(int cameraType, engine::Node& followTarget) {
  CameraManager* manager = manager_.Get();
  if (!manager) return;
  // The manager is looked up before the number is checked, so a wrong number is logged only while
  // a manager exists.
  if (const auto role = RoleOf(cameraType)) manager->SetFollowTarget(*role, &followTarget);
}

void CameraManagerProcessCamera::CutCinemaCamera(int cameraType, float cutTime,
                                                 engine::BlendStyle cutEase) {
  CameraManager* manager = manager_.Get();
  if (!manager) return;
  if (const auto role = RoleOf(cameraType)) manager->CutCinemaCamera(*role, cutTime, cutEase);
}

}  // namespace game
