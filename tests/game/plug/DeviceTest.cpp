/*
 * Builds phones, a lamp, an appliance and plugs by hand in a small scene, then steps time and
 * checks what they show. The helpers wire up a device's parts first and run one frame after, so
 * each test using them begins from a device that has settled without power. From there SwitchOn
 * and SwitchOff are called directly, with no plug or socket involved, and Frames or Seconds let
 * the effect play out. The last test leaves devices aside and drags a plug over a marker that
 * raises it.
 */
#include <gtest/gtest.h>

#include "PlugTestScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/plug/DeviceLook.h"

// Devices at the far end of the cables: the bounce when power arrives, the
// phone's charge bar, caption and blinking, and what the other appliances
// show of their power.

namespace {

using engine::Node;
using engine::Vec3;
using game::Phone;
using plugtest::PlugTestScene;

class DeviceTest : public PlugTestScene {
 protected:
  // Charge is the slider's fill from 0 to 1. All parts are assigned before the single frame runs,
  // so the phone's first update already finds its slider, icon and caption.
  Phone* MakePhone(float charge) {
    Node* node = engine.GetScene().CreateRoot("Phone");
    Node* bar = node->CreateChild("Slider");
    Node* icon = node->CreateChild("Power");
    Node* caption = node->CreateChild("Tips");
    auto* slider = bar->AddComponent<engine::Image>();
    slider->type = engine::Image::Type::Filled;
    slider->SetFillAmount(charge);
    auto* phone = node->AddComponent<Phone>();
    phone->slider = slider;
    phone->power = icon->AddComponent<engine::Image>();
    phone->tips = caption->AddComponent<engine::Text>();
    phone->fullPowerIcon = std::make_shared<engine::Sprite>();
    phone->lowPowerIcon = std::make_shared<engine::Sprite>();
    Frames(1);  // starts unpowered
    return phone;
  }
  // Hiding the caption switches its node off and may leave the old text in place, so both the node
  // and the text have to match.
  static bool CaptionShows(const Phone& phone, const std::string& text) {
    return phone.tips->GetNode().ActiveSelf() && phone.tips->text == text;
  }
};

TEST_F(DeviceTest, APoweredPhoneFillsAtOnePerSecondAndReadsFull) {
  Phone* phone = MakePhone(0.5f);
  phone->SwitchOn(0.3f);
  EXPECT_EQ(phone->slider->GetColor(), phone->fullPower);
  EXPECT_EQ(phone->power->sprite, phone->fullPowerIcon);
  // At one unit per second, 0.5 plus 0.4 s gives 0.9, still short of full, so no caption yet.
  // Another 0.2 s would pass 1.0, and the phone reads FULL.
  Seconds(0.4f);
  EXPECT_NEAR(phone->slider->FillAmount(), 0.9f, 0.03f);
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(CaptionShows(*phone, "FULL"));
  EXPECT_EQ(phone->tips->GetColor(), phone->fullPower);

  // Power goes: the caption hides, and "EMPTY" waits for the charge to reach 0.3.
  phone->SwitchOff();
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
  EXPECT_EQ(phone->power->sprite, phone->lowPowerIcon);
  // Half a second of draining takes the charge from 1.0 to about 0.5, still above the 0.3 at which
  // EMPTY appears.
  Seconds(0.5f);
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
}

TEST_F(DeviceTest, AnUnpoweredPhoneDrainsToItsMinimumThenBlinksUntilPowered) {
  Phone* phone = MakePhone(1.0f);
  // After 0.6 s the charge is near 0.4, so neither caption nor blinking has begun. The next 0.2 s
  // would take it to 0.2, but it stops at 0.3.
  Seconds(0.6f);
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
  EXPECT_FALSE(phone->powerSeq.IsActive());
  Seconds(0.2f);
  EXPECT_NEAR(phone->slider->FillAmount(), 0.3f, 0.021f);
  EXPECT_TRUE(CaptionShows(*phone, "EMPTY"));
  EXPECT_EQ(glm::vec3(phone->tips->GetColor()), glm::vec3(phone->lowPower));  // alpha blinks
  EXPECT_TRUE(phone->powerSeq.IsActive());
  EXPECT_TRUE(phone->tipsSeq.IsActive());
  Seconds(0.3f);
  EXPECT_LT(phone->power->GetAlpha(), 0.99f);  // fading

  // Power has to end both blink sequences as well as set the colour. One left running would go on
  // changing the alpha, which the check three frames later would catch.
  phone->SwitchOn(0.3f);
  EXPECT_FALSE(phone->powerSeq.IsActive());
  EXPECT_FALSE(phone->tipsSeq.IsActive());
  EXPECT_EQ(phone->power->GetColor(), phone->fullPower);
  Frames(3);
  EXPECT_EQ(phone->power->GetColor(), phone->fullPower);  // nothing fades it any more
}

// Uses a rest scale of 2 so that a bounce returning to a fixed scale of 1 would be noticed.
TEST_F(DeviceTest, ASecondSwitchOnRestartsTheBounceFromRest) {
  Node* node = engine.GetScene().CreateRoot("Lamp");
  node->SetLocalScale(Vec3(2.0f));
  auto* lamp = node->AddComponent<game::Equipment>();
  lamp->SwitchOn(0.3f);
  Frames(4);
  // Makes sure the second SwitchOn lands in mid-bounce; without this the test could pass with no
  // bounce at all.
  ASSERT_GT(glm::length(node->LocalScale() - Vec3(2.0f)), 1e-3f);
  lamp->SwitchOn(0.3f);
  // The scale is back at rest at once, before any frame runs. Otherwise the new bounce would take
  // the half-stretched scale as its rest and the lamp would end at the wrong size.
  EXPECT_EQ(node->LocalScale(), Vec3(2.0f));
  Seconds(0.4f);
  EXPECT_EQ(node->LocalScale(), Vec3(2.0f));
  EXPECT_EQ(lamp->plugState, game::PlugState::On);
  lamp->SwitchOff();
  EXPECT_EQ(lamp->plugState, game::PlugState::Off);
}

// An appliance with one part of each kind its look drives.
struct Appliance {
  game::Equipment* device = nullptr;
  game::DeviceLook* look = nullptr;
  engine::MeshRenderer* shade = nullptr;
  Node* halo = nullptr;
  engine::ParticleSystem* steam = nullptr;
  Node* blades = nullptr;
  // Kept here so that tests can tell by pointer which of the two the shade is wearing.
  std::shared_ptr<engine::Material> unlit, lit;
};

class DeviceLookTest : public PlugTestScene {
 protected:
  // The look is given no device; it sits on the same node as the Equipment. The closing frame lets
  // it apply the unpowered state, which hides the halo.
  Appliance Make() {
    Appliance a;
    Node* node = engine.GetScene().CreateRoot("Appliance");
    a.device = node->AddComponent<game::Equipment>();
    a.shade = node->CreateChild("Shade")->AddComponent<engine::MeshRenderer>();
    a.unlit = std::make_shared<engine::Material>();
    a.lit = std::make_shared<engine::Material>();
    a.shade->SetMaterial(a.unlit);
    a.halo = node->CreateChild("Halo");
    Node* steam = node->CreateChild("Steam");
    a.steam = steam->AddComponent<engine::ParticleSystem>();
    // Steam that started by itself would be playing before any power came, and the first checks
    // would fail.
    a.steam->main.playOnAwake = false;
    a.steam->emission.rateOverTime = 30.0f;
    a.blades = node->CreateChild("Blades");
    a.look = node->AddComponent<game::DeviceLook>();
    a.look->lit = {engine::Ref<engine::MeshRenderer>(a.shade)};
    a.look->litMaterial = a.lit;
    a.look->glow = {engine::Ref<Node>(a.halo)};
    a.look->effects = {engine::Ref<engine::ParticleSystem>(a.steam)};
    a.look->spinner = engine::Ref<Node>(a.blades);
    Frames(1);
    return a;
  }
};

TEST_F(DeviceLookTest, APoweredApplianceLightsGlowsPlaysAndSpinsUntilThePowerGoes) {
  Appliance a = Make();
  EXPECT_EQ(a.shade->sharedMaterial, a.unlit);
  EXPECT_FALSE(a.halo->ActiveSelf());
  EXPECT_FALSE(a.steam->IsPlaying());

  a.device->SwitchOn(0.3f);
  Frames(1);
  EXPECT_EQ(a.shade->sharedMaterial, a.lit);
  EXPECT_TRUE(a.halo->ActiveSelf());
  EXPECT_TRUE(a.steam->IsPlaying());
  // The blades come up to speed over spinUp, then keep it.
  Seconds(a.look->spinUp + 0.1f);
  // Exact equality holds because the rate stops at spinSpeed instead of creeping towards it.
  EXPECT_EQ(a.look->SpinRate(), a.look->spinSpeed);
  const engine::Quat turned = a.blades->LocalRotation();
  Frames(1);
  // The dot product of two equal unit rotations is 1, so any distance from 1 means the blades
  // turned within that frame.
  EXPECT_GT(std::abs(glm::dot(turned, a.blades->LocalRotation()) - 1.0f), 1e-7f) << "not turning";

  a.device->SwitchOff();
  Frames(1);
  EXPECT_EQ(a.shade->sharedMaterial, a.unlit);
  EXPECT_FALSE(a.halo->ActiveSelf());
  // Asks about emitting, not playing, since particles already in the air may outlive the power.
  EXPECT_FALSE(a.steam->IsEmitting());
  EXPECT_GT(a.look->SpinRate(), 0.0f) << "the blades run down, they do not stop dead";
  Seconds(a.look->spinUp + 0.1f);
  EXPECT_EQ(a.look->SpinRate(), 0.0f);
  // At rest nothing moves from frame to frame, so a still board stays still.
  const engine::Quat rest = a.blades->LocalRotation();
  Frames(5);
  EXPECT_EQ(a.blades->LocalRotation(), rest);
}

TEST_F(DeviceLookTest, AnApplianceWithoutPartsOrDeviceShowsNothingAndNeverFails) {
  Node* node = engine.GetScene().CreateRoot("Bare");
  auto* look = node->AddComponent<game::DeviceLook>();
  // An empty reference in the list stands for a part that was never assigned; the look has to pass
  // over it.
  look->lit = {engine::Ref<engine::MeshRenderer>()};
  Frames(3);
  EXPECT_FALSE(look->ShowsPower());
  EXPECT_EQ(look->SpinRate(), 0.0f);
}

// Adds nothing to the scene fixture; it only gives the test a suite name of its own.
class HeightProbeTest : public PlugTestScene {};

TEST_F(HeightProbeTest, AHeldPlugGlidesOverAMarkerAndDropsBackBehindIt) {
  Node* marker = level->CreateChild("Marker");
  marker->SetPosition({0, 0.5f, 0});
  marker->SetLayer(game::NameCode::LayerDetectionHeight);
  marker->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.0f, 1.0f};
  Node* plug = Plug("Plug", {-3, 0.5f, 0}, game::HoleType::Two);
  Node* resting = Plug("Resting", {0, 0.5f, 3}, game::HoleType::Two);
  resting->SetPosition({0.3f, 0.5f, 0.3f});  // its probe inside the marker, not held
  Play();
  EXPECT_NEAR(resting->Position().y, 0.5f, 1e-5f);

  Press(plug);
  PointAt({0, 0, 0}, PlugOf(plug));
  // Keeps the peak over 40 frames, since the plug starts at x = -3 and rises only once it nears
  // the marker. The 1.2 bound is well above the normal carrying height of 0.8, so only the marker
  // can explain it.
  float highest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    highest = std::max(highest, plug->Position().y);
  }
  EXPECT_GT(highest, 1.2f);  // towards marker y + height + offsetY = 1.3
  EXPECT_LE(highest, 1.3f + 1e-4f);
  PointAt({4, 0, 0}, PlugOf(plug));
  Seconds(1.0f);
  EXPECT_NEAR(plug->Position().y, 0.8f, 1e-4f);  // carrying height again
  Release();
  // The resting plug was inside the marker throughout, yet only the held one was lifted.
  EXPECT_NEAR(resting->Position().y, 0.5f, 1e-5f);
}

}  // namespace
