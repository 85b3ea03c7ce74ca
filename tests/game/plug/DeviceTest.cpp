/*
 * Switches devices on and off directly, without a plug, and steps frames of 0.02 s to watch them
 * react. Colours, icon and blinking are checked straight after a switch call, while the charge
 * needs frames to pass before it changes. The last test turns to plugs: it drags one across a
 * marker box and follows its height, with a second plug resting inside the marker as the control.
 */
#include <gtest/gtest.h>

#include "PlugTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Devices at the far end of the cables: the bounce when power arrives, and
// the phone's charge bar, caption and blinking.

namespace {

using engine::Node;
using engine::Vec3;
using game::Phone;
using plugtest::PlugTestScene;

class DeviceTest : public PlugTestScene {
 protected:
  // The parts are wired before the first frame, which already runs unpowered and may drain a
  // little of the charge. The two sprites are separate objects so that comparing pointers tells
  // the icons apart.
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
  // Needs both conditions, since a hidden caption may still hold its text.
  static bool CaptionShows(const Phone& phone, const std::string& text) {
    return phone.tips->GetNode().ActiveSelf() && phone.tips->text == text;
  }
};

TEST_F(DeviceTest, APoweredPhoneFillsAtOnePerSecondAndReadsFull) {
  Phone* phone = MakePhone(0.5f);
  phone->SwitchOn(0.3f);
  EXPECT_EQ(phone->slider->GetColor(), phone->fullPower);
  EXPECT_EQ(phone->power->sprite, phone->fullPowerIcon);
  Seconds(0.4f);
  // 0.5 plus 0.4 s at one per second is 0.9. The tolerance leaves room for a frame or so of 0.02,
  // such as the unpowered one in MakePhone.
  EXPECT_NEAR(phone->slider->FillAmount(), 0.9f, 0.03f);
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(CaptionShows(*phone, "FULL"));
  EXPECT_EQ(phone->tips->GetColor(), phone->fullPower);

  // Power goes: the caption hides, and "EMPTY" waits for the charge to reach 0.3.
  phone->SwitchOff();
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
  EXPECT_EQ(phone->power->sprite, phone->lowPowerIcon);
  // Half a second drains a full bar only to about 0.5, still above 0.3.
  Seconds(0.5f);
  EXPECT_FALSE(phone->tips->GetNode().ActiveSelf());
}

TEST_F(DeviceTest, AnUnpoweredPhoneDrainsToItsMinimumThenBlinksUntilPowered) {
  Phone* phone = MakePhone(1.0f);
  // From 1.0 the drain to 0.3 takes 0.7 s, so 0.6 s ends just before the minimum and the next 0.2
  // s passes it.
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

  phone->SwitchOn(0.3f);
  // No frame has run since SwitchOn, so the call itself must stop both sequences and restore the
  // colour.
  EXPECT_FALSE(phone->powerSeq.IsActive());
  EXPECT_FALSE(phone->tipsSeq.IsActive());
  EXPECT_EQ(phone->power->GetColor(), phone->fullPower);
  Frames(3);
  EXPECT_EQ(phone->power->GetColor(), phone->fullPower);  // nothing fades it any more
}

TEST_F(DeviceTest, ASecondSwitchOnRestartsTheBounceFromRest) {
  Node* node = engine.GetScene().CreateRoot("Lamp");
  // A rest scale other than 1 catches a bounce that settles at unit scale instead of the node's
  // own.
  node->SetLocalScale(Vec3(2.0f));
  auto* lamp = node->AddComponent<game::Equipment>();
  lamp->SwitchOn(0.3f);
  Frames(4);
  // Makes sure the second call arrives in mid-bounce; at rest the test would prove nothing.
  ASSERT_GT(glm::length(node->LocalScale() - Vec3(2.0f)), 1e-3f);
  lamp->SwitchOn(0.3f);
  // The scale must be back at once. If the second bounce started from the swollen scale, it would
  // take that as its rest size.
  EXPECT_EQ(node->LocalScale(), Vec3(2.0f));
  Seconds(0.4f);
  EXPECT_EQ(node->LocalScale(), Vec3(2.0f));
  EXPECT_EQ(lamp->plugState, game::PlugState::On);
  lamp->SwitchOff();
  EXPECT_EQ(lamp->plugState, game::PlugState::Off);
}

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
  float highest = 0.0f;
  // Looks at every frame for 0.8 s, so the peak shows both that the plug climbs and that it never
  // overshoots.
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
  EXPECT_NEAR(resting->Position().y, 0.5f, 1e-5f);
}

}  // namespace
