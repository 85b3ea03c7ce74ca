#include "game/plug/PlugPin.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/VibratorManager.h"
#include "game/common/NameCode.h"
#include "game/common/SearchUtils.h"
#include "game/guide/GuideStep.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/Equipment.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugLine.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugSocket.h"
#include "game/plug/SkinManager.h"

namespace game {

using engine::Vec3;

namespace {
// Directions (and the snap target) count as reached within 1e-5.
constexpr float kSameSquared = 9.99999944e-11f;

// The first active node named `name` at or below `root`, depth-first.
engine::Node* FindNode(const engine::Node& root, std::string_view name) {
  const engine::Node* found = nullptr;
  root.VisitDepthFirst(false, [&](const engine::Node& n) {
    if (n.Name() == name) found = &n;
    return found == nullptr;
  });
  return const_cast<engine::Node*>(found);
}

float SquaredLength(const Vec3& v) {
  return v.x * v.x + v.y * v.y + v.z * v.z;
}
}  // namespace

bool PlugPin::Fits(HoleType plug, const Vec3& pinForward, HoleType socket,
                   const Vec3& holeForward) {
  const bool same = SquaredLength(pinForward - holeForward) < kSameSquared;
  const bool opposite = SquaredLength(pinForward + holeForward) < kSameSquared;
  switch (plug) {
    case HoleType::Two:
      // Two flat pins fit either way round, also into a three-hole socket.
      return (socket == HoleType::Two || socket == HoleType::Three) && (same || opposite);
    case HoleType::Three:
      return socket == HoleType::Three && same;
    case HoleType::Four:
      return socket == HoleType::Four;
  }
  return false;
}

bool PlugPin::Fits(const PlugSocket& socket) const {
  const PlugCtrl* plug = plugCtrl.Get();
  const engine::Node* pinNode = plug ? plug->pin.Get() : nullptr;
  const engine::Node* holeNode = socket.hole.Get();
  if (!pinNode || !holeNode) return false;
  return Fits(plug->holeType, pinNode->Forward(), socket.holeType, holeNode->Forward());
}

void PlugPin::Start() {
  FindParts();
}

void PlugPin::FindParts() {
  plugCtrl = GetNode().GetComponentInParent<PlugCtrl>();
  if (!plugCtrl)
    engine::Log::Error("PlugPin on \"" + GetNode().Path() +
                       "\" has no PlugCtrl on its node or above: the pin does nothing");
  pinFacade = FindNode(GetNode(), NameCode::ObjPinFacade);
  electric = SearchUtils::LFirstOrDefault<engine::ParticleSystem>(GetNode(), NameCode::ObjElectric);
  engine::Node* head = pinFacade.Get();
  SkinManager* skin = SkinManager::Instance();
  if (!head || !skin || !plugCtrl) return;
  if (auto* renderer = head->GetComponentInChildren<engine::MeshRenderer>(true))
    if (auto material = skin->GetPinFacadeByHoleType(plugCtrl->holeType))
      renderer->SetMaterial(material);
}

void PlugPin::OnTriggerStay(engine::Collider& other) {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug || plug->plugState == PlugState::On) return;
  PlugSocket* socket = other.GetNode().GetComponent<PlugSocket>();
  plugSocketTouched = socket;
  if (!socket || socket->plugState == PlugState::On) return;
  const auto& own = plug->selfPlugSockets;
  if (std::any_of(own.begin(), own.end(), [socket](const auto& s) { return s == socket; })) return;

  if (!Fits(*socket)) {
    plug->matchState = PlugMatchState::No;
    plug->ErrorColor();
    return;
  }
  plug->matchState = PlugMatchState::Yes;
  plug->MatchColor();
  // Held or on its way home: the fit shows, nothing moves.
  if (plug->mouseDown || plug->isTweenMoveing) return;

  engine::Node& plugNode = plug->GetNode();
  const Vec3 target = socket->GetNode().Position() + Vec3(0.0f, 0.5f, 0.0f);
  const float step = OwnEngine().time.DeltaTime();
  const float t = std::clamp(step * plug->moveSpeed * 5.0f, 0.0f, 1.0f);
  const Vec3 current = plugNode.Position();
  plugNode.SetPosition(current + (target - current) * t);
  if (PlugLine* cable = plug->line.Get()) cable->UpdateLine();

  if (SquaredLength(GetNode().Position() - target) >= kSameSquared) return;
  if (plug->collisionState == PlugCollisionState::No) {
    SwitchOn();
    // A power strip's own sockets take plugs once the strip has power.
    for (const auto& own_socket : plug->selfPlugSockets)
      if (PlugSocket* s = own_socket.Get()) s->Open();
  } else {
    plug->ReturnInitPosition();
  }
}

void PlugPin::OnTriggerExit(engine::Collider& /*other*/) {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug) return;
  if ((plug->mouseDown || plug->isTweenMoveing) && plug->plugState == PlugState::Off) {
    plug->matchState = PlugMatchState::No;
    plug->PressColor();
  }
}

PlugManager* PlugPin::LevelPlugManager() const {
  if (LevelManager* levels = LevelManager::Instance())
    if (LevelMessage* message = levels->levelMessage.Get())
      if (PlugManager* manager = message->levelData.plugManager.Get()) return manager;
  // Without a level manager (a level played on its own) the plug's own level decides.
  const PlugCtrl* plug = plugCtrl.Get();
  return plug ? plug->GetNode().GetComponentInParent<PlugManager>() : nullptr;
}

void PlugPin::SwitchOn() {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug) return;
  // Counted before the plug's own state changes: the win is decided in here.
  if (PlugManager* manager = LevelPlugManager())
    manager->AddSwitchOnPlug(plug);
  else
    engine::Log::Error("PlugPin on \"" + GetNode().Path() +
                       "\": no plug manager for this level; the plug is on but not counted");
  plug->plugState = PlugState::On;
  if (PlugSocket* socket = plugSocketTouched.Get()) socket->SwitchOn(this);
  plug->PlugInColor();
  if (GuideStep* guide = plug->guideStep.Get())
    if (LevelManager* levels = LevelManager::Instance())
      if (LevelMessage* message = levels->levelMessage.Get()) message->NextGuide(guide);
  if (engine::ParticleSystem* effect = electric.Get()) effect->Play();
  if (AudioManager* audio = plug->audioManager.Get())
    audio->PlayAudioEffect(AudioClipType::SwitchOn, 1.0f, false);
  VibratorManager::Trigger(*this, 1);
  if (PlugLine* cable = plug->line.Get()) cable->SwitchOnLine();
  if (Equipment* device = plug->equipment.Get()) device->SwitchOn(0.3f);
}

void PlugPin::SwitchOff() {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug) return;
  if (PlugManager* manager = LevelPlugManager()) manager->RemoveSwitchOnPlug(plug);
  plug->plugState = PlugState::Off;
  // The pin may last have touched a socket another plug holds (a plug lying off over
  // it): only the socket this pin sits in is this plug's to free.
  if (PlugSocket* socket = plugSocketTouched.Get())
    if (socket->pin.Get() == this) socket->SwitchOff();
  if (PlugLine* cable = plug->line.Get()) cable->SwitchOffLine();
  if (Equipment* device = plug->equipment.Get()) device->SwitchOff();
}

}  // namespace game
