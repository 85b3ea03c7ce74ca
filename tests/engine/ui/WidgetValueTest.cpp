/*
 * Checks how widget values are clamped, reported and shown: an image's fill amount, a slider's
 * range, listeners, fill bar and presses, and the text left once rich-text markup is stripped. The
 * plain value checks use bare objects without a scene. The fill and press checks build a canvas,
 * because they depend on layout and on taps reaching the widget.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

TEST(ImageFillTest, FillAmountStaysWithinZeroAndOne) {
  // NaN has its own row because comparisons with it are false, so a plain clamp could let it
  // through; it must read 0, while infinity reads 1.
  const struct {
    float set;
    float read;
  } cases[] = {{0.3f, 0.3f},
               {-0.5f, 0.0f},
               {1.7f, 1.0f},
               {1.0f, 1.0f},
               {0.0f, 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}};
  Image image;
  for (const auto& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.FillAmount(), c.read) << "set " << c.set;
  }
}

struct SliderCase {
  float min, max;
  bool whole;
  float set;
  float read;
  float fraction;
};

class SliderValueTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderValueTest, ValueReadsWithinTheRange) {
  const SliderCase c = GetParam();
  Slider slider;
  slider.minValue = c.min;
  slider.maxValue = c.max;
  slider.wholeNumbers = c.whole;
  slider.SetValue(c.set);
  EXPECT_FLOAT_EQ(slider.Value(), c.read);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.fraction);
}

// The last number is the distance along the range: 12.5 in 10 to 20 gives 2.5 / 10 = 0.25. With
// whole numbers 3.6 reads 4, so its fraction is 0.4 and not 0.36. The empty range 5 to 5 must give
// 0, where a plain division would be 0 / 0.
INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(SliderCase{0.0f, 1.0f, false, 0.25f, 0.25f, 0.25f},
                                           SliderCase{0.0f, 1.0f, false, 2.0f, 1.0f, 1.0f},
                                           SliderCase{0.0f, 1.0f, false, -3.0f, 0.0f, 0.0f},
                                           SliderCase{10.0f, 20.0f, false, 12.5f, 12.5f, 0.25f},
                                           SliderCase{0.0f, 10.0f, true, 3.6f, 4.0f, 0.4f},
                                           SliderCase{0.0f, 10.0f, true, 12.0f, 10.0f, 1.0f},
                                           SliderCase{5.0f, 5.0f, false, 7.0f, 5.0f, 0.0f},
                                           SliderCase{0.0f, 1.0f, false,
                                                      std::numeric_limits<float>::quiet_NaN(), 0.0f,
                                                      0.0f}));

// Listeners hear the value read, once per change; a value loaded before its
// range is clamped by the range that holds when it is read.
TEST(SliderTest, ListenersHearChangesOfTheValueRead) {
  Slider slider;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&heard](float v) { heard.push_back(v); });
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  // Heard as 1, the clamped value, not as the 3 that was passed.
  slider.SetValue(3.0f);
  slider.SetValue(9.0f);  // still reads 1
  slider.SetValueWithoutNotify(0.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));

  Slider loaded;
  loaded.SetValueWithoutNotify(75.0f);
  // The 75 survives being set under a range that ends at 1; clamping it on the way in would leave
  // 1 here.
  loaded.maxValue = 100.0f;
  EXPECT_EQ(loaded.Value(), 75.0f);
}

TEST(SliderTest, FillStretchesToTheValueAndPressesSetIt) {
  UiTestScene ui;
  Node* bar = ui.Widget(ui.canvasNode, "TimeSlider", Vec2(0.0f), Vec2(400.0f, 40.0f));
  Node* fillArea = ui.Widget(bar, "Fill Area", Vec2(0.0f), Vec2(0.0f), false);
  // Anchors at both corners with zero size make the area as wide as the bar, so the fill measures
  // 0.7 * 400 = 280 below.
  RectTransform::Of(*fillArea)->SetAnchors(Vec2(0.0f), Vec2(1.0f));
  Node* fill = ui.Widget(fillArea, "Fill", Vec2(0.0f), Vec2(0.0f));
  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = RectTransform::Of(*fill);
  slider->SetValue(0.7f);
  EXPECT_EQ(RectTransform::Of(*fill)->AnchorMax().x, 0.7f);
  EXPECT_NEAR(RectTransform::Of(*fill)->Size().x, 280.0f, 1e-3f);

  // The bar spans x 340 to 740, so a tap at 440 lies 100 / 400 = 0.25 along it; from right to left
  // the same spot is 0.75.
  ui.Tap(Vec2(540.0f - 100.0f, 960.0f));  // a quarter of the way along
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  slider->direction = Slider::Direction::RightToLeft;
  ui.Tap(Vec2(540.0f - 100.0f, 960.0f));
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  slider->SetInteractable(false);
  // At x 690 an interactable slider would read 0.125 from the right, so an unchanged 0.75 shows
  // the press was ignored.
  ui.Tap(Vec2(540.0f + 150.0f, 960.0f));
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
}

TEST(RichTextTest, DisplayTextDropsMarkupOnly) {
  EXPECT_EQ(
      RichText::StripMarkup("<size=\"40\">LEVEL</size> <color=#FF0000>3</color> <b>CLEAR!</b>"),
      "LEVEL 3 CLEAR!");
  // A bracket pair that is no known tag, or a tag that never closes, is ordinary text and must
  // survive.
  EXPECT_EQ(RichText::StripMarkup("a < b and c <d>"), "a < b and c <d>");
  EXPECT_EQ(RichText::StripMarkup("unclosed <b"), "unclosed <b");
}

}  // namespace
