// The interface records the render service gathers for the front end: where
// each picture lands on screen, what it shows, in which order canvases and
// pictures come, and how masks and canvas groups change them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/text/TextCatalog.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Tests set up widgets, call Frame() and compare the records it returns with positions worked out
// by hand. Screen positions are in pixels with y going up, and a widget's offset counts from its
// parent's centre unless its anchors are changed.
class InterfaceGathererTest : public ::testing::Test {
 protected:
  // A 1080x1920 overlay canvas without scaling: canvas units are pixels.
  InterfaceGathererTest() { ui.scaler->SetEnabled(false); }
  // Runs one frame and returns the records gathered in it. A change made to a widget afterwards
  // shows up after another call.
  const RenderFrame& Frame() {
    ui.engine.Frame(0.02);
    return ui.engine.Service<RenderService>().LastFrame();
  }
  uitest::UiTestScene ui;
};

// Compares within a thousandth, since positions come out of float arithmetic. A failure is
// reported at these lines and not at the caller's, so add a SCOPED_TRACE when calling it in a
// loop.
void ExpectRect(const ViewRect& actual, const ViewRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(InterfaceGathererTest, AnImageOnAnOverlayCarriesItsScreenCornersSpriteAndColour) {
  Node* node = ui.Widget(ui.canvasNode, "Coin", Vec2(100.0f, -200.0f), Vec2(80.0f, 40.0f));
  auto* image = node->GetComponent<Image>();
  image->sprite = std::make_shared<Sprite>(Sprite{"coin", "ui_atlas"});
  image->SetColor(Color(1.0f, 0.5f, 0.25f, 1.0f));
  image->type = Image::Type::Filled;
  image->SetFillAmount(0.25f);
  image->preserveAspect = true;

  const RenderFrame& frame = Frame();
  // Stops the test when the count is wrong, so that the indexing below can't read past the end.
  ASSERT_EQ(frame.canvases.size(), 1u);
  ASSERT_EQ(frame.canvases[0].graphicCount, 1u);
  EXPECT_EQ(frame.canvases[0].renderMode, CanvasDrawMode::ScreenSpaceOverlay);
  const UiGraphicDraw& draw = frame.graphics[0];
  EXPECT_EQ(draw.kind, UiGraphicKind::Image);
  // The middle of the screen is (540, 960).
  ExpectNear(draw.corners[0], Vec3(600.0f, 740.0f, 0.0f));
  // The centre is (540 + 100, 960 - 200) = (640, 760). Half the size, (40, 20), is taken off for
  // corner 0 and added for corner 2, the opposite one.
  ExpectNear(draw.corners[2], Vec3(680.0f, 780.0f, 0.0f));
  ExpectRect(draw.screenRect, ViewRect{600.0f, 740.0f, 80.0f, 40.0f});
  EXPECT_FLOAT_EQ(draw.unitScale, 1.0f);
  EXPECT_EQ(draw.textureName, "ui_atlas");
  EXPECT_EQ(draw.color, Color(1.0f, 0.5f, 0.25f, 1.0f));
  EXPECT_EQ(draw.imageType, UiImageType::Filled);
  EXPECT_FLOAT_EQ(draw.fillAmount, 0.25f);
  EXPECT_TRUE(draw.preserveAspect);
  EXPECT_FALSE(draw.clipped);
}

TEST_F(InterfaceGathererTest, TheScalerSetsPixelsPerCanvasUnit) {
  ui.scaler->SetEnabled(true);
  // Half the 1080x1920 screen on both axes, so the factor is 2 whichever axis the scaler matches.
  ui.scaler->referenceResolution = Vec2(540.0f, 960.0f);
  ui.Widget(ui.canvasNode, "Box", Vec2(0.0f), Vec2(100.0f, 50.0f));
  // at() throws when nothing was gathered, which fails the test instead of reading past the end.
  const UiGraphicDraw& draw = Frame().graphics.at(0);
  // The 100 x 50 box covers 200 x 100 pixels around (540, 960), so it starts at (440, 910). Its
  // size field stays in canvas units, and unitScale links the two.
  EXPECT_FLOAT_EQ(draw.unitScale, 2.0f);
  ExpectRect(draw.screenRect, ViewRect{440.0f, 910.0f, 200.0f, 100.0f});
  EXPECT_EQ(draw.size, Vec2(100.0f, 50.0f));
}

TEST_F(InterfaceGathererTest, CanvasGroupsMultiplyAlphaAndAFadedPictureIsLeftOut) {
  Node* panel = ui.Widget(ui.canvasNode, "Panel", Vec2(0.0f), Vec2(400.0f));
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Node* inner = ui.Widget(panel, "Inner", Vec2(0.0f), Vec2(100.0f));
  // A group's alpha multiplies with those above it: 0.5 * 0.5 = 0.25 for Inner, while Panel itself
  // has 0.5.
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Node* hidden = ui.Widget(ui.canvasNode, "Hidden", Vec2(0.0f), Vec2(100.0f));
  hidden->AddComponent<CanvasGroup>()->SetAlpha(0.0f);

  const RenderFrame& frame = Frame();
  // Three pictures exist, but the one at alpha 0 gets no record.
  ASSERT_EQ(frame.graphics.size(), 2u);
  EXPECT_FLOAT_EQ(frame.graphics[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(frame.graphics[1].color.a, 0.25f);
}

TEST_F(InterfaceGathererTest, NestedMasksClipToTheOverlapOfTheirRectangles) {
  // The last argument leaves the node without a picture of its own, so the masks add nothing to
  // the graphics counted below.
  Node* outer = ui.Widget(ui.canvasNode, "Outer", Vec2(0.0f), Vec2(400.0f), false);
  outer->AddComponent<RectMask2D>();
  Node* inner = ui.Widget(outer, "Inner", Vec2(150.0f, 0.0f), Vec2(200.0f), false);
  inner->AddComponent<RectMask2D>();
  ui.Widget(inner, "Entry", Vec2(0.0f), Vec2(50.0f));
  ui.Widget(ui.canvasNode, "Outside", Vec2(0.0f), Vec2(50.0f));

  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.graphics.size(), 2u);
  // Vertically the inner mask lies wholly within the outer one, 860..1060 inside 760..1160, so the
  // clip keeps the inner height of 200.
  EXPECT_TRUE(frame.graphics[0].clipped);
  // Outer spans x 340..740, inner 590..790: the overlap is 590..740.
  ExpectRect(frame.graphics[0].clipRect, ViewRect{590.0f, 860.0f, 150.0f, 200.0f});
  // Its parent is the canvas, so neither mask is above it, although it lies within the outer
  // mask's rectangle.
  EXPECT_FALSE(frame.graphics[1].clipped);
}

// The widgets named A, B and C get widths 11, 12 and 13 so that their records can be told apart by
// size. The canvases are created out of draw order, so creation order alone would not pass.
TEST_F(InterfaceGathererTest, CanvasesComeInDrawOrderWithTheirPicturesInHierarchyOrder) {
  ui.canvas->sortingOrder = 5;
  ui.Widget(ui.canvasNode, "Top", Vec2(0.0f), Vec2(10.0f));

  Node* low = ui.engine.GetScene().CreateRoot("Low");
  low->AddComponent<Canvas>()->sortingOrder = -1;
  ui.Widget(low, "A", Vec2(0.0f), Vec2(11.0f));
  // A canvas nested in another draws with its root.
  Node* nested = ui.Widget(low, "Nested", Vec2(0.0f), Vec2(10.0f), false);
  // A high order that must have no effect: the nested canvas gets no record of its own, and B
  // stays between A and C.
  nested->AddComponent<Canvas>()->sortingOrder = 100;
  ui.Widget(nested, "B", Vec2(0.0f), Vec2(12.0f));
  ui.Widget(low, "C", Vec2(0.0f), Vec2(13.0f));

  Node* world = ui.engine.GetScene().CreateRoot("Phone");
  auto* worldCanvas = world->AddComponent<Canvas>();
  worldCanvas->renderMode = CanvasRenderMode::WorldSpace;
  // Higher than both overlays, yet this canvas must come first: world-space canvases go before
  // overlays, and sortingOrder decides among the overlays.
  worldCanvas->sortingOrder = 50;
  ui.Widget(world, "Bar", Vec2(0.0f), Vec2(10.0f));

  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.canvases.size(), 3u);
  EXPECT_EQ(frame.canvases[0].renderMode, CanvasDrawMode::WorldSpace);
  EXPECT_EQ(frame.canvases[1].sortingOrder, -1);
  EXPECT_EQ(frame.canvases[2].sortingOrder, 5);
  std::vector<std::size_t> counts;
  for (const CanvasDraw& c : frame.canvases) counts.push_back(c.graphicCount);
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 3, 1}));
  // The world canvas owns graphic 0, so the low canvas's three pictures take indices 1 to 3.
  EXPECT_EQ(frame.canvases[1].firstGraphic, 1u);
  ASSERT_EQ(frame.graphics.size(), 5u);
  std::vector<float> lowWidths;
  for (std::size_t i = 1; i < 4; ++i) lowWidths.push_back(frame.graphics[i].size.x);
  EXPECT_EQ(lowWidths, (std::vector<float>{11.0f, 12.0f, 13.0f}));
}

TEST_F(InterfaceGathererTest, AWorldSpaceCanvasGivesWorldCorners) {
  Node* cameraNode = ui.engine.GetScene().CreateRoot("Main Camera");
  cameraNode->SetTag("MainCamera");
  cameraNode->AddComponent<Camera>();
  // The phone is at z = 3, so the camera is 13 units away from it along z.
  cameraNode->SetPosition(Vec3(0.0f, 0.0f, -10.0f));
  Node* phone = ui.engine.GetScene().CreateRoot("Phone");
  phone->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
  RectTransform::Require(*phone).SetSizeDelta(Vec2(4.0f, 2.0f));
  phone->SetPosition(Vec3(1.0f, 2.0f, 3.0f));
  ui.Widget(phone, "Bar", Vec2(0.0f), Vec2(2.0f, 1.0f));

  const RenderFrame& frame = Frame();
  // The fixture's overlay has no pictures here but still gets a record, after the world canvas.
  ASSERT_EQ(frame.canvases.size(), 2u);
  const CanvasDraw& worldCanvas = frame.canvases[0];
  ASSERT_EQ(worldCanvas.renderMode, CanvasDrawMode::WorldSpace);
  ASSERT_EQ(worldCanvas.graphicCount, 1u);
  const UiGraphicDraw& draw = frame.graphics[worldCanvas.firstGraphic];
  // Bar is 2 x 1 and centred on the phone at (1, 2, 3), so it runs from (0, 1.5) to (2, 2.5) at z
  // = 3. These are world units, not pixels.
  ExpectNear(draw.corners[0], Vec3(0.0f, 1.5f, 3.0f));
  ExpectNear(draw.corners[2], Vec3(2.0f, 2.5f, 3.0f));
  EXPECT_FLOAT_EQ(draw.unitScale, 1.0f);
  // The screen rectangle depends on the camera's projection, so just a non-zero width is asked
  // for.
  EXPECT_GT(draw.screenRect.width, 0.0f);
}

TEST_F(InterfaceGathererTest, LabelsCarryTheirTextAndRichTextItsRuns) {
  auto* plain = ui.Widget(ui.canvasNode, "Title", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                    ->AddComponent<Text>();
  // A plain label treats tags as ordinary characters: they stay in the text and make no runs.
  plain->text = "Level <b>1</b>";
  plain->fontSize = 48;
  plain->font = "DejaVuSans-Bold";
  plain->alignment = TextAnchor::UpperLeft;
  auto* rich = ui.Widget(ui.canvasNode, "Reward", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                   ->AddComponent<RichText>();
  rich->text = "Win <b>5</b>";
  rich->fontSize = 20;
  // A label with no text and no caret gets no record, which is why two are expected and not three.
  ui.Widget(ui.canvasNode, "Empty", Vec2(0.0f), Vec2(10.0f), false)->AddComponent<Text>();

  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.graphics.size(), 2u);
  EXPECT_EQ(frame.graphics[0].kind, UiGraphicKind::Text);
  EXPECT_EQ(frame.graphics[0].text, "Level <b>1</b>");
  EXPECT_EQ(frame.graphics[0].font, "DejaVuSans-Bold");
  EXPECT_EQ(frame.graphics[0].fontSize, 48);
  EXPECT_EQ(frame.graphics[0].alignment, TextAnchor::UpperLeft);
  EXPECT_TRUE(frame.graphics[0].runs.empty());
  EXPECT_EQ(frame.graphics[1].kind, UiGraphicKind::RichText);
  EXPECT_EQ(frame.graphics[1].text, "Win 5");
  // The tags are taken out and become runs over the remaining text: "Win " is the first, and the
  // bold one starts at byte 4 with the 5.
  ASSERT_EQ(frame.graphics[1].runs.size(), 2u);
  EXPECT_TRUE(frame.graphics[1].runs[1].bold);
  EXPECT_EQ(frame.graphics[1].runs[1].start, 4u);
}

TEST_F(InterfaceGathererTest, LabelsAreDrawnInTheCatalogsLanguageAndKeepTheirSourceText) {
  auto* title = ui.Widget(ui.canvasNode, "Title", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                    ->AddComponent<Text>();
  title->text = "LEVEL 12 CLEAR!";
  auto* rich = ui.Widget(ui.canvasNode, "Reward", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                   ->AddComponent<RichText>();
  rich->text = "Win <b>5</b>";
  auto* other = ui.Widget(ui.canvasNode, "Other", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                    ->AddComponent<Text>();
  other->text = "Not in the table";
  // The catalog arrives after the labels have their text, so the translation has to happen when
  // the frame is gathered and not when the text is set.
  auto& catalog = ui.engine.EmplaceService<TextCatalog>();
  // The placeholder matches the 12 in the label and carries it into the translation.
  catalog.Add("LEVEL {n} CLEAR!", "LEVEL {n} GESCHAFFT!");
  // The key is the source with its tags. The tags of the translation are parsed in turn, so the
  // bold run moves from second place to first.
  catalog.Add("Win <b>5</b>", "<b>5</b> gewonnen");

  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.graphics.size(), 3u);
  EXPECT_EQ(frame.graphics[0].text, "LEVEL 12 GESCHAFFT!");
  EXPECT_EQ(frame.graphics[1].text, "5 gewonnen");
  ASSERT_EQ(frame.graphics[1].runs.size(), 2u);
  EXPECT_TRUE(frame.graphics[1].runs[0].bold);
  // Text with no entry in the catalog is drawn as it stands.
  EXPECT_EQ(frame.graphics[2].text, "Not in the table");
  // What the game reads back stays the source.
  EXPECT_EQ(title->text, "LEVEL 12 CLEAR!");
  EXPECT_EQ(title->DisplayText(), "LEVEL 12 CLEAR!");
}

// A field's label: what was typed is drawn as typed in every language, with its caret, and
// an empty label draws while its caret shows.
TEST_F(InterfaceGathererTest, TypedTextIsNotTranslatedAndCarriesItsCaret) {
  auto* typed = ui.Widget(ui.canvasNode, "Typed", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                    ->AddComponent<Text>();
  typed->text = "Play";
  typed->translated = false;
  // Between the l and the a of Play.
  typed->caret = 2;
  auto* empty = ui.Widget(ui.canvasNode, "Empty", Vec2(0.0f), Vec2(300.0f, 80.0f), false)
                    ->AddComponent<Text>();
  empty->caret = 0;
  ui.engine.EmplaceService<TextCatalog>().Add("Play", "Spielen");
  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.graphics.size(), 2u);
  EXPECT_EQ(frame.graphics[0].text, "Play");
  EXPECT_EQ(frame.graphics[0].caret, 2);
  EXPECT_EQ(frame.graphics[1].text, "");
  EXPECT_EQ(frame.graphics[1].caret, 0);
  // The label's caret is still 2 here. It counts into Play and would point to an unrelated place
  // in Spielen, so the record must carry -1.
  typed->translated = true;
  empty->caret = -1;
  const RenderFrame& translated = Frame();
  ASSERT_EQ(translated.graphics.size(), 1u) << "an empty label without a caret shows nothing";
  EXPECT_EQ(translated.graphics[0].text, "Spielen");
  EXPECT_EQ(translated.graphics[0].caret, -1) << "a caret's byte belongs to the source text";
}

// Frame() is called again after each change, so records of earlier frames must not linger.
TEST_F(InterfaceGathererTest, DisabledPicturesAndCanvasesLeaveTheFrame) {
  Node* a = ui.Widget(ui.canvasNode, "A", Vec2(0.0f), Vec2(10.0f));
  ui.Widget(ui.canvasNode, "B", Vec2(0.0f), Vec2(10.0f));
  EXPECT_EQ(Frame().graphics.size(), 2u);
  a->SetActive(false);
  EXPECT_EQ(Frame().graphics.size(), 1u);
  // B is still active itself, but it goes together with its canvas, and so does the canvas record.
  ui.canvas->SetEnabled(false);
  EXPECT_TRUE(Frame().canvases.empty());
  EXPECT_TRUE(Frame().graphics.empty());
}

}  // namespace

namespace {

// A burst on the overlay is marked with its canvas, so the front end draws it over the screen;
// one in the scene stays with the cameras.
TEST_F(InterfaceGathererTest, ParticlesOnTheOverlayAreMarkedWithItsCanvas) {
  Node* burst = ui.Widget(ui.canvasNode, "Burst", Vec2(0.0f), Vec2(10.0f));
  auto* onScreen = burst->AddComponent<ParticleSystem>();
  Node* spark = ui.engine.GetScene().CreateRoot("Spark");
  auto* inWorld = spark->AddComponent<ParticleSystem>();
  for (ParticleSystem* system : {onScreen, inWorld}) {
    // With no steady rate, the burst of 5 at time 0 is the sole source of particles, so both
    // systems have some after the first frame.
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {ParticleBurst{0.0f, 5}};
    system->Play();
  }
  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.particles.size(), 2u);
  // The draws are told apart by node, so the test does not depend on the order in which they were
  // gathered.
  for (const ParticleDraw& draw : frame.particles) {
    SCOPED_TRACE(draw.node ? draw.node->Name() : "no node");
    if (draw.node == burst) {
      // Checked before the cast below, because -1 would turn into a huge index.
      ASSERT_GE(draw.overlayCanvas, 0);
      EXPECT_EQ(frame.canvases.at(static_cast<std::size_t>(draw.overlayCanvas)).renderMode,
                CanvasDrawMode::ScreenSpaceOverlay);
    } else {
      EXPECT_EQ(draw.node, spark);
      // -1 means no overlay, the mark of a system that stands in the scene.
      EXPECT_EQ(draw.overlayCanvas, -1);
    }
  }
}

}  // namespace
