/*
 * Tells the component registry which plug component types exist and which of their members can be
 * reached by name. A type is registered first and its fields are chained onto that call, pairing a
 * text name with a member pointer. Members that the components find or compute for themselves
 * while running are left out. PlugEnumNames.h is included here because some of the fields are
 * enumerations, whose values need names too.
 */
#include "game/plug/RegisterPlugComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/plug/DetectionHeight.h"
#include "game/plug/DeviceLook.h"
#include "game/plug/Equipment.h"
#include "game/plug/Phone.h"
#include "game/plug/PlugCollision.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugEnumNames.h"
#include "game/plug/PlugLine.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugPin.h"
#include "game/plug/PlugSocket.h"
#include "game/plug/PlugSocketManager.h"
#include "game/plug/SkinManager.h"

namespace game {

void RegisterPlugComponents(engine::ComponentRegistry& registry) {
  // Covers just the members the header lists as configured in the level template; the references
  // found at start and the state flags stay out. Names follow the member spelling exactly, as in
  // "turnSeed", so renaming one means changing the text that refers to it as well.
  registry.Register<PlugCtrl>()
      .Field("equipment", &PlugCtrl::equipment)
      .Field("holeType", &PlugCtrl::holeType)
      .Field("plugType", &PlugCtrl::plugType)
      .Field("selfPlugSocketHoleType", &PlugCtrl::selfPlugSocketHoleType)
      .Field("tapTime", &PlugCtrl::tapTime)
      .Field("offsetY", &PlugCtrl::offsetY)
      .Field("offsetZ", &PlugCtrl::offsetZ)
      .Field("height", &PlugCtrl::height)
      .Field("moveSpeed", &PlugCtrl::moveSpeed)
      .Field("turnSeed", &PlugCtrl::turnSeed)
      .Field("emojiPS", &PlugCtrl::emojiPS)
      .Field("switchPS", &PlugCtrl::switchPS)
      .Field("coinPS", &PlugCtrl::coinPS);
  // No fields: the pin looks up its plug, head and spark in Start, and the touched socket comes
  // from contacts.
  registry.Register<PlugPin>();
  // Only the layout is set from outside, and a power strip overwrites it for its own sockets.
  // Occupancy and the plugged-in pin arise in play.
  registry.Register<PlugSocket>().Field("holeType", &PlugSocket::holeType);
  // Awake rebuilds both lists and recomputes the interval, so a configured value would be lost.
  registry.Register<PlugManager>();
  registry.Register<PlugSocketManager>();
  registry.Register<SkinManager>()
      .Field("switchColor", &SkinManager::switchColor)
      .Field("initColor", &SkinManager::initColor)
      .Field("turnOnColor", &SkinManager::turnOnColor)
      .Field("errorColor", &SkinManager::errorColor)
      .Field("TwoPin", &SkinManager::TwoPin)
      .Field("ThreePin", &SkinManager::ThreePin)
      .Field("FourPin", &SkinManager::FourPin)
      .Field("TwoHole", &SkinManager::TwoHole)
      .Field("ThreeHole", &SkinManager::ThreeHole)
      .Field("FourHole", &SkinManager::FourHole)
      .Field("colofulColor", &SkinManager::colofulColor)
      .Field("passengerColors", &SkinManager::passengerColors)
      .Field("wallColors", &SkinManager::wallColors)
      .Field("smallCarColors", &SkinManager::smallCarColors)
      .Field("midCarColors", &SkinManager::midCarColors)
      .Field("largeCarColors", &SkinManager::largeCarColors);
  // The cable's two ends are not fields because Init supplies them, and OnDisable lets go of them
  // again.
  registry.Register<PlugLine>().Field("pointCount", &PlugLine::pointCount);
  registry.Register<Equipment>();
  registry.Register<DeviceLook>()
      .Field("lit", &DeviceLook::lit)
      .Field("litMaterial", &DeviceLook::litMaterial)
      .Field("glow", &DeviceLook::glow)
      .Field("effects", &DeviceLook::effects)
      .Field("spinner", &DeviceLook::spinner)
      .Field("spinSpeed", &DeviceLook::spinSpeed)
      .Field("spinUp", &DeviceLook::spinUp);
  registry.Register<Phone>()
      .Field("slider", &Phone::slider)
      .Field("power", &Phone::power)
      .Field("tips", &Phone::tips)
      .Field("fullPower", &Phone::fullPower)
      .Field("fullPowerIcon", &Phone::fullPowerIcon)
      .Field("lowPower", &Phone::lowPower)
      .Field("lowPowerIcon", &Phone::lowPowerIcon)
      .Field("speed", &Phone::speed)
      .Field("minPower", &Phone::minPower)
      .Field("battery", &Phone::battery);
  // These last two are registered by type alone, with no member reachable by name.
  registry.Register<PlugCollision>();
  registry.Register<DetectionHeight>();
}

}  // namespace game
