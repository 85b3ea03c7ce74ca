/*
 * Drives pointer input through a small canvas scene and checks which widget takes a press, when a
 * click handler runs and which presses are left for the scene. Input is set first and then one
 * frame runs, so the assertions after a step read what that frame left behind. The fixture keeps a
 * press counter on a separate root, which lets a test see the interface's claim from the scene's
 * side. Several tests also compare the reason given by UiQuery with the result of a real tap, so
 * the explanation and the behaviour cannot drift apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQuery.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// Half of the default 1080 x 1920 test screen, which is where a widget at position (0, 0) under
// the canvas has its centre.
const Vec2 kCentre(540.0f, 960.0f);

// Stands in for the scene's pointer router: counts the presses the interface left alone.
class ScenePresses : public Component {
  COMPONENT_TYPE(ScenePresses)
 public:
  void Update() override {
    const Input& input = Engine::Current().input;
    // The press and its claim are read in the same frame, so the count is right only if the
    // interface has settled the claim before this Update runs.
    if (input.GetMouseButtonDown(0) && !input.PointerPressClaimed()) ++count;
  }
  int count = 0;
};

// Records the pointer notices a widget receives.
class PointerRecorder : public Component, public PointerEventHandler {
  COMPONENT_TYPE(PointerRecorder)
 public:
  void OnPointerDown(const PointerEvent&) override { calls.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { calls.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { calls.push_back("click"); }
  std::vector<std::string> calls;
};

// Shares one scene and one press counter between the tests below. The scene pointer is not owned
// here: the component belongs to its node and goes away with the engine inside ui.
class UiEventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = ui.engine.GetScene().CreateRoot("Level")->AddComponent<ScenePresses>();
  }
  // Makes a 200 x 100 button whose listener adds to the caller's counter. The listener keeps the
  // raw pointer, so the counter must outlive the last tap of the test.
  Button* AddButton(Node* parent, const std::string& name, Vec2 position, int* clicks) {
    Node* node = ui.Widget(parent, name, position, Vec2(200.0f, 100.0f));
    auto* button = node->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  UiTestScene ui;
  ScenePresses* scene = nullptr;
};

struct RuleCase {
  const char* name;
  bool active, enabled, interactable, groupInteractable;
  // Text expected from UiQuery::WhyNotClickable. An empty text means the button can be clicked,
  // and the test derives the expected click count from it.
  const char* reason;
};

class ButtonRuleTest : public UiEventSystemTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ButtonRuleTest, ClicksOnlyWhenActiveEnabledAndInteractable) {
  const RuleCase c = GetParam();
  // The panel has no image, so it takes no press itself. With the button hidden, the tap then
  // falls through to the scene and the count becomes 1.
  Node* panel = ui.Widget(ui.canvasNode, "Panel", Vec2(0.0f), Vec2(400.0f), false);
  panel->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
  int clicks = 0;
  Button* button = AddButton(panel, "Btn", Vec2(0.0f), &clicks);
  button->GetNode().SetActive(c.active);
  button->SetEnabled(c.enabled);
  button->SetInteractable(c.interactable);
  ui.engine.Frame(0.02);

  EXPECT_EQ(UiQuery::WhyNotClickable(*button), c.reason);
  ui.Tap(UiQuery::ButtonScreenCenter(*button));
  const bool clickable = std::string(c.reason).empty();
  EXPECT_EQ(clicks, clickable ? 1 : 0);
  // A visible button takes the press even when it refuses the click.
  EXPECT_EQ(scene->count, c.active ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ButtonRuleTest,
    ::testing::Values(RuleCase{"Clickable", true, true, true, true, ""},
                      RuleCase{"Hidden", false, true, true, true, "not active"},
                      RuleCase{"ComponentDisabled", true, false, true, true, "not enabled"},
                      RuleCase{"NotInteractable", true, true, false, true, "not interactable"},
                      RuleCase{"GroupNotInteractable", true, true, true, false,
                               "not interactable"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiEventSystemTest, PressAndReleaseMustLandOnTheSameButton) {
  int left = 0;
  int right = 0;
  AddButton(ui.canvasNode, "Left", Vec2(-200.0f, 0.0f), &left);
  AddButton(ui.canvasNode, "Right", Vec2(200.0f, 0.0f), &right);
  // The buttons are 200 wide, so they cover -300 to -100 and 100 to 300 from the centre. Both
  // points are button centres, well clear of the gap between them.
  const Vec2 onLeft = kCentre + Vec2(-200.0f, 0.0f);
  const Vec2 onRight = kCentre + Vec2(200.0f, 0.0f);

  ui.Down(onLeft);
  ui.Up(onRight);
  // Neither counter can go below zero, so a sum of 0 proves that both stayed there.
  EXPECT_EQ(left + right, 0);

  // Wandering off and coming back before the release still clicks.
  ui.Down(onLeft);
  // MoveTo changes the position but leaves the mouse button held, so these two frames belong to
  // the press begun by Down.
  ui.MoveTo(onRight);
  ui.MoveTo(onLeft);
  ui.Up(onLeft);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
}

struct ClaimCase {
  // More than a label: the test compares this text to decide what to build and where to press. A
  // renamed case would build a plain image instead of its own arrangement.
  const char* name;
  bool claimed;
};

class PressClaimTest : public UiEventSystemTest, public ::testing::WithParamInterface<ClaimCase> {};

// Which presses the interface keeps from the scene: any press on a raycast target.
TEST_P(PressClaimTest, ScenePressesAreThoseOverNoRaycastTarget) {
  const std::string what = GetParam().name;
  // The label case gets no image, since an image would take the press and hide what the text alone
  // does.
  Node* node = ui.Widget(ui.canvasNode, "Thing", Vec2(0.0f), Vec2(300.0f), what != "Label");
  int clicks = 0;
  if (what == "Button") node->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  if (what == "IgnoredImage") node->GetComponent<Image>()->raycastTarget = false;
  if (what == "Label") node->AddComponent<Text>()->text = "3 Moves";
  if (what == "GroupLetsThrough") node->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  // The widget exists in this case too, but it covers 390 to 690 across and 810 to 1110 up, so a
  // press at (20, 20) misses it.
  const Vec2 at = what == "Nothing" ? Vec2(20.0f, 20.0f) : kCentre;

  ui.Down(at);
  // Read between Down and Up, while the press is still held. The position query below must agree
  // with the claim made for the press.
  EXPECT_EQ(ui.engine.input.PointerPressClaimed(), GetParam().claimed);
  EXPECT_EQ(ui.engine.Service<UiEventSystem>().IsPointerOverInterface(at), GetParam().claimed);
  ui.Up(at);
  EXPECT_EQ(scene->count, GetParam().claimed ? 0 : 1);
  // The Background case is claimed and yet has no click: a raycast target keeps the press from the
  // scene even when nothing handles it.
  EXPECT_EQ(clicks, what == "Button" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressClaimTest,
                         ::testing::Values(ClaimCase{"Button", true}, ClaimCase{"Background", true},
                                           ClaimCase{"IgnoredImage", false},
                                           ClaimCase{"Label", false},
                                           ClaimCase{"GroupLetsThrough", false},
                                           ClaimCase{"Nothing", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiEventSystemTest, LaterSiblingCoversAButton) {
  int clicks = 0;
  Button* button = AddButton(ui.canvasNode, "Btn", Vec2(0.0f), &clicks);
  // The cover reaches from -50 to 150 and the button from -100 to 100. The button's left strip
  // stays free, but its centre, where the query looks and the tap lands, is covered.
  Node* cover = ui.Widget(ui.canvasNode, "Cover", Vec2(50.0f, 0.0f), Vec2(200.0f));
  EXPECT_EQ(UiQuery::WhyNotClickable(*button), "covered by Canvas/Cover");
  ui.Tap(UiQuery::ButtonScreenCenter(*button));
  EXPECT_EQ(clicks, 0);

  // The cover stays in place and in front; only its part in hit testing ends, which is enough to
  // let the tap reach the button.
  cover->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(UiQuery::WhyNotClickable(*button), "");
  ui.Tap(UiQuery::ButtonScreenCenter(*button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, HigherSortingOrderIsOnTop) {
  int clicks = 0;
  Button* button = AddButton(ui.canvasNode, "Btn", Vec2(0.0f), &clicks);
  Node* top = ui.engine.GetScene().CreateRoot("Popup");
  Canvas* popup = top->AddComponent<Canvas>();
  popup->sortingOrder = 1;
  ui.Widget(top, "Dim", Vec2(0.0f), Vec2(2000.0f));
  EXPECT_EQ(UiQuery::WhyNotClickable(*button), "covered by Popup/Dim");

  // Now 2 against the popup's 1, so the first canvas comes out on top although the popup was
  // created later.
  ui.canvas->sortingOrder = 2;
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, ButtonLabelAndIconCountAsTheButton) {
  int clicks = 0;
  Button* button = AddButton(ui.canvasNode, "Btn", Vec2(0.0f), &clicks);
  // The label lies in front of the button's own image, so the press hits the label first. Being a
  // child of the button, it passes the press on to it instead of counting as a cover.
  Node* label = ui.Widget(&button->GetNode(), "Label", Vec2(0.0f), Vec2(150.0f, 60.0f), false);
  label->AddComponent<Text>()->raycastTarget = true;
  EXPECT_EQ(UiQuery::WhyNotClickable(*button), "");
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  // A button whose own picture takes no presses has nothing to press.
  button->GetNode().GetComponent<Image>()->raycastTarget = false;
  // Both targets have to be off, because a label that still took presses would count as the
  // button.
  label->GetComponent<Text>()->raycastTarget = false;
  EXPECT_EQ(UiQuery::WhyNotClickable(*button), "nothing to press at its centre");
}

TEST_F(UiEventSystemTest, HandlersHearDownUpAndClick) {
  auto* recorder =
      ui.Widget(ui.canvasNode, "Follow", Vec2(0.0f), Vec2(100.0f))->AddComponent<PointerRecorder>();
  ui.Tap(kCentre);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up", "click"}));
  recorder->calls.clear();
  ui.Down(kCentre);
  // The release is 300 to the right of a widget that reaches only 50 from its centre. The handler
  // that took the press still hears the release, but no click follows.
  ui.Up(kCentre + Vec2(300.0f, 0.0f));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiEventSystemTest, ButtonGoneDuringThePressIsForgotten) {
  int clicks = 0;
  Button* button = AddButton(ui.canvasNode, "Btn", Vec2(0.0f), &clicks);
  ui.Down(kCentre);
  // The node is destroyed while its press is held, so the event system must drop its pressed
  // handler before the release is delivered. The button pointer must not be used after this line.
  ui.engine.DestroyImmediate(&button->GetNode());
  ui.Up(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui.engine.Service<UiEventSystem>().PressedHandler(), nullptr);
}

TEST_F(UiEventSystemTest, TintFollowsTheButtonState) {
  int clicks = 0;
  Button* button = AddButton(ui.canvasNode, "Btn", Vec2(0.0f), &clicks);
  Image* image = button->GetNode().GetComponent<Image>();
  image->SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
  button->SetInteractable(false);
  // The drawn colour is the image's own colour multiplied by the tint for the button's state, so
  // the orange survives and is only toned by the disabled colour.
  EXPECT_EQ(image->DrawColor(), Color(1.0f, 0.5f, 0.0f, 1.0f) * button->colors.disabledColor);
  button->SetInteractable(true);
  // Groups above multiply the drawn alpha; a switched-off group counts for nothing.
  auto* fade = ui.canvasNode->AddComponent<CanvasGroup>();
  fade->SetAlpha(0.5f);
  // A group on the button's own node counts as well as the one on the canvas: 1.0 * 0.5 * 0.5 =
  // 0.25. Switching the canvas group off leaves 0.5.
  button->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.25f);
  fade->SetEnabled(false);
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5f);
  ui.Down(kCentre);
  // Tint is the state colour alone, without the image's orange or the group fade, so it can be
  // compared directly with the button's palette.
  EXPECT_EQ(image->Tint(), button->colors.pressedColor);
  ui.Up(kCentre);
  EXPECT_EQ(image->Tint(), button->colors.normalColor);
}

TEST_F(UiEventSystemTest, HandlerTiedToAnOwnerEndsWithIt) {
  int clicks = 0;
  Button* button = AddButton(ui.canvasNode, "Btn", Vec2(0.0f), &clicks);
  Node* owner = ui.engine.GetScene().CreateRoot("Owner");
  int owned = 0;
  // The owner is a separate root, not a relative of the button, so only the tie made here can end
  // the listener. The first tap reaches both handlers and the second only the untied one, giving 2
  // and 1.
  button->onClick.AddListener(*owner, [&owned] { ++owned; });
  ui.Tap(kCentre);
  ui.engine.DestroyImmediate(owner);
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(owned, 1);
}

// A drag that starts on a list entry scrolls the list instead of clicking the entry.
TEST_F(UiEventSystemTest, DragOnAScrollListScrollsAndDoesNotClick) {
  Node* view = ui.Widget(ui.canvasNode, "Body", Vec2(0.0f), Vec2(600.0f, 400.0f));
  auto* scroll = view->AddComponent<ScrollRect>();
  Node* content = ui.Widget(view, "Content", Vec2(0.0f), Vec2(600.0f, 1000.0f), false);
  auto& contentRect = *RectTransform::Of(*content);
  // Anchored along the view's top edge with its pivot at the top, the content takes the full width
  // from a size delta of 0. Its anchored y then tells directly how far the list has scrolled.
  contentRect.SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
  contentRect.SetPivot(Vec2(0.5f, 1.0f));
  contentRect.SetSizeDelta(Vec2(0.0f, 1000.0f));
  contentRect.SetAnchoredPosition(Vec2(0.0f));
  scroll->content = &contentRect;
  scroll->horizontal = false;
  int clicks = 0;
  AddButton(content, "Btn1", Vec2(0.0f, -100.0f), &clicks);
  // Anchored to the content's top centre, the button has its centre 100 below the top. The view's
  // top is 200 above the screen centre, so the button is found 100 above it.
  RectTransform::Of(*content->FindChild("Btn1"))->SetAnchors(Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

  const Vec2 onButton = kCentre + Vec2(0.0f, 100.0f);
  ui.Down(onButton);
  ui.MoveTo(onButton + Vec2(0.0f, 60.0f));
  // The drag ends 120 above its start, still in the same press. The content is 1000 tall in a view
  // of 400, which leaves 600 to scroll, so the position falls from 1 to 1 - 120 / 600 = 0.8.
  ui.MoveTo(onButton + Vec2(0.0f, 120.0f));
  ui.Up(onButton + Vec2(0.0f, 120.0f));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(contentRect.AnchoredPosition().y, 120.0f, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 120.0f / 600.0f, 1e-4f);

  // Dragging past the end stops there.
  ui.Down(kCentre);
  // The content has already moved 120, so this drag would take it to 2120. It is held at 600, the
  // scrollable length, where the normalized position is 0.
  ui.MoveTo(kCentre + Vec2(0.0f, 2000.0f));
  ui.Up(kCentre + Vec2(0.0f, 2000.0f));
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
  EXPECT_NEAR(contentRect.AnchoredPosition().y, 600.0f, 1e-3f);
}

}  // namespace
