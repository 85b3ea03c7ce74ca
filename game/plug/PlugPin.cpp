/*
 * Turns the pin's trigger contacts into plugging in. On contact the pin remembers the touched
 * socket, asks the rules whether it counts and fits, and reports the fit to its plug. Once the
 * plug is let go, repeated contacts pull it step by step onto the socket, where it is either
 * switched on or sent home. SwitchOn and SwitchOff then carry the change to the plug manager,
 * plug, socket, cable and device, and both rely on the socket remembered from the last contact.
 */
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
#include "game/rules/FitRule.h"
#include "game/rules/PlugRules.h"

namespace game {

using engine::Vec3;

namespace {
// The first active node named `name` at or below `root`, depth-first.
engine::Node* FindNode(const engine::Node& root, std::string_view name) {
  const engine::Node* found = nullptr;
  // Returning false ends the walk, so the first match in depth-first order is kept and later nodes
  // of the same name are not visited.
  root.VisitDepthFirst(false, [&](const engine::Node& n) {
    if (n.Name() == name) found = &n;
    return found == nullptr;
  });
  return const_cast<engine::Node*>(found);
}

RulePoint ToRule(const Vec3& v) {
  return {v.x, v.y, v.z};
}
}  // namespace

bool PlugPin::Fits(HoleType plug, const Vec3& pinForward, HoleType socket,
                   const Vec3& holeForward) {
  return FitRule::Fits(plug, ToRule(pinForward), socket, ToRule(holeForward));
}

// A missing plug, pin node or hole node counts as no fit, so a half-built level pulls nothing in.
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

// The plug is looked up first because its hole type picks the material of the pin head. Without a
// head, a skin manager or a plug, the head keeps the material it has.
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
  // A powered plug ignores contacts, which also keeps plugSocketTouched on the socket it sits in
  // until SwitchOff needs it.
  if (!plug || plug->plugState == PlugState::On) return;
  PlugSocket* socket = other.GetNode().GetComponent<PlugSocket>();
  // Stored before any rule is asked, so it can be null or a socket held by another plug.
  plugSocketTouched = socket;
  if (!socket) return;
  const auto& own = plug->selfPlugSockets;
  const bool ownSocket =
      std::any_of(own.begin(), own.end(), [socket](const auto& s) { return s == socket; });
  if (!PlugRules::Heeds(socket->plugState == PlugState::On, ownSocket)) return;

  const bool fits = Fits(*socket);
  plug->ShowFit(fits);
  // Held or on its way home: the fit shows, nothing moves.
  if (!fits || plug->mouseDown || plug->isTweenMoveing) return;

  engine::Node& plugNode = plug->GetNode();
  const Vec3 target = socket->GetNode().Position() + Vec3(0.0f, 0.5f, 0.0f);
  const float step = OwnEngine().time.DeltaTime();
  // The clamp prevents overshooting. With moveSpeed 10, a step of 0.01 s gives t = 0.5 and covers
  // half the remaining distance; 0.02 s gives 1 and lands on the target at once.
  const float t = std::clamp(step * plug->moveSpeed * 5.0f, 0.0f, 1.0f);
  const Vec3 current = plugNode.Position();
  plugNode.SetPosition(current + (target - current) * t);
  if (PlugLine* cable = plug->line.Get()) cable->UpdateLine();

  // Arrival is measured from the pin's node while the plug's node is what moves, so this relies on
  // the pin sitting at the plug's origin. Until the squared distance drops below the limit, the
  // next contact continues the pull.
  if (ToRule(GetNode().Position() - target).SquaredLength() >= FitRule::kSameSquared) return;
  // The collision probe has told the plug whether a blocker stands over this socket.
  const bool blocked = plug->collisionState == PlugCollisionState::Yes;
  if (PlugRules::OnArrival(blocked) == PlugRules::Arrival::SwitchOn)
    SwitchOn();
  else
    plug->ReturnInitPosition();
}

void PlugPin::OnTriggerExit(engine::Collider& /*other*/) {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug) return;
  // A plug at rest keeps its look when a contact ends; only a held or homing plug that is still
  // off clears its fit.
  if ((plug->mouseDown || plug->isTweenMoveing) && plug->plugState == PlugState::Off)
    plug->ShowLifted();
}

// A null at any link of the level chain falls through to the search above the plug, so the result
// can still be null and callers must check it.
PlugManager* PlugPin::LevelPlugManager() const {
  if (LevelManager* levels = LevelManager::Instance())
    if (LevelMessage* message = levels->levelMessage.Get())
      if (PlugManager* manager = message->levelData.plugManager.Get()) return manager;
  // Without a level manager (a level played on its own) the plug's own level decides.
  const PlugCtrl* plug = plugCtrl.Get();
  return plug ? plug->GetNode().GetComponentInParent<PlugManager>() : nullptr;
}

// When this plug is the last one off, the manager has already set Completed and started the win
// sequence by the time the plug is marked powered. Quiet skips only the guide, spark, sound and
// haptics; counting, socket, cable and device are handled either way.
void PlugPin::SwitchOn(Effects effects) {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug) return;
  // Counted before the plug's own state changes: the win is decided in here.
  if (PlugManager* manager = LevelPlugManager())
    manager->AddSwitchOnPlug(plug);
  else
    engine::Log::Error("PlugPin on \"" + GetNode().Path() +
                       "\": no plug manager for this level; the plug is on but not counted");
  plug->SetPowered(true);
  if (PlugSocket* socket = plugSocketTouched.Get()) socket->SwitchOn(this);
  plug->PlugInColor();
  if (effects == Effects::Play) {
    if (GuideStep* guide = plug->guideStep.Get())
      if (LevelManager* levels = LevelManager::Instance())
        if (LevelMessage* message = levels->levelMessage.Get()) message->NextGuide(guide);
    if (engine::ParticleSystem* effect = electric.Get()) effect->Play();
    if (AudioManager* audio = plug->audioManager.Get())
      audio->PlayAudioEffect(AudioClipType::SwitchOn, 1.0f, false);
    VibratorManager::Trigger(*this, 1);
  }
  if (PlugLine* cable = plug->line.Get()) cable->SwitchOnLine();
  if (Equipment* device = plug->equipment.Get()) device->SwitchOn(0.3f);
  // A power strip's own sockets take plugs once the strip has power.
  if (PlugRules::OwnSocketsOpen(true))
    for (const auto& own : plug->selfPlugSockets)
      if (PlugSocket* s = own.Get()) s->Open();
}

// Puts the plug back on the manager's off list, so the level cannot be won until it is switched on
// again. The socket is freed only if it names this pin as its occupant.
void PlugPin::SwitchOff() {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug) return;
  if (PlugManager* manager = LevelPlugManager()) manager->RemoveSwitchOnPlug(plug);
  plug->SetPowered(false);
  // The pin may last have touched a socket another plug holds (a plug lying off over
  // it): only the socket this pin sits in is this plug's to free.
  if (PlugSocket* socket = plugSocketTouched.Get())
    if (socket->pin.Get() == this) socket->SwitchOff();
  if (PlugLine* cable = plug->line.Get()) cable->SwitchOffLine();
  if (Equipment* device = plug->equipment.Get()) device->SwitchOff();
}

}  // namespace game
