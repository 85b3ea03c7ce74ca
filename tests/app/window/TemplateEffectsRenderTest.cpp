// What the template's demo scene shows when its effects run, drawn by scripted
// rendered runs on SDL's offscreen driver: the star reward's bursts and lit
// stars, the full-screen transition in and out, the edge arrow's tip pointing
// from the character towards its target (three targets), and the end line's
// "4K" label large enough to read at three window sizes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnRun.h"
#include "app/gl/PngImage.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  float r = 0, g = 0, b = 0;
  float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

Rgb PixelOf(const app::PngImage& image, int x, int y) {
  return Rgb{image.At(x, y, 0) / 255.0f, image.At(x, y, 1) / 255.0f, image.At(x, y, 2) / 255.0f};
}

// The full gold of a lit star and of the sparks; a dimmed star is paler.
bool Gold(const Rgb& c) {
  return c.r > 0.75f && c.g > 0.45f && c.b < 0.35f && c.r - c.b > 0.55f;
}

// One scripted rendered run of the template scene (or a variant of it).
struct Drawn {
  int exitCode = -1;
  std::string errors;
  std::map<std::string, app::PngImage> shots;
  // Picture points (origin top-left) of the nodes asked for, as the last frame drew them.
  std::map<std::string, engine::Vec2> points;
};

class TemplateEffectsRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dir_ = testsupport::PictureFolder("plugs-template-effects"); }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static fs::path Scene() { return fs::path(PLUGS_CONTENT_DIR) / "scenes" / "template.json"; }

  // The scene with the edge arrow pointed at another node.
  static fs::path SceneAimingAt(const std::string& target) {
    std::ifstream in(Scene());
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    const std::string from = R"("action": "PointArrow", "target": "World/FinalPart")";
    const auto at = scene.find(from);
    EXPECT_NE(at, std::string::npos) << "the arrow's action in the scene file";
    if (at != std::string::npos)
      scene.replace(at, from.size(), R"("action": "PointArrow", "target": ")" + target + "\"");
    const fs::path out = dir_ / ("aim-" + std::to_string(variants_++) + ".json");
    std::ofstream(out) << scene;
    return out;
  }

  // Runs `script` (its `shot NAME` lines become screenshots) at the size given and reads
  // the screen points of `nodes` (interface nodes by their rectangles' centres).
  static Drawn Play(const fs::path& scene, int width, int height, const std::string& script,
                    const std::vector<std::string>& nodes) {
    Drawn run;
    std::istringstream lines(script);
    std::ostringstream expanded;
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("shot ", 0) == 0) {
        names.push_back(line.substr(5));
        expanded << "screenshot " << (dir_ / (names.back() + ".png")).string() << "\n";
      } else {
        expanded << line << "\n";
      }
    }
    const fs::path scriptPath = dir_ / "script.txt";
    std::ofstream(scriptPath) << expanded.str();
    app::RunnerOptions options = testsupport::DrawnRunOptions(
        width, height, dir_ / ("prefs-" + std::to_string(variants_++) + ".db"), scriptPath);
    options.scenePath = scene.string();
    std::ostringstream out, err;
    run.exitCode = testsupport::RunDrawn(options, out, err, [&](engine::Engine& e) {
      for (const std::string& path : nodes) {
        const engine::Node* node = e.GetScene().Find(path);
        if (!node) continue;
        if (const engine::RectTransform* rect = engine::RectTransform::Of(*node)) {
          const engine::Vec2 p =
              engine::UiSpace::LocalToScreenPoint(*rect, rect->GetRect().Center());
          run.points[path] = engine::Vec2(p.x, static_cast<float>(height) - p.y);
        } else if (const auto point = testsupport::PicturePointOf(e, node->Position(), height)) {
          run.points[path] = *point;
        }
      }
    });
    run.errors = err.str();
    for (const std::string& name : names) {
      std::string error;
      EXPECT_TRUE(app::PngImage::Load((dir_ / (name + ".png")).string(), run.shots[name], error))
          << error;
    }
    return run;
  }

  static inline fs::path dir_;
  static inline int variants_ = 0;
};

TEST_F(TemplateEffectsRenderTest, StarsBurstAndLightOneByOne) {
  constexpr int kW = 540, kH = 960;
  const Drawn run = Play(Scene(), kW, kH,
                         "frames 2\n"
                         "click ScreenUIManager/DemoButtons/StarBtn\n"
                         "wait 0.05\nshot stars-0.05\n"
                         "wait 0.5\nshot stars-0.55\n"
                         "wait 2.25\nshot stars-2.8\n",
                         {});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The star row sits 90 canvas units above the middle, the stars 200 apart, 160 wide;
  // the canvas is half the reference size here.
  const float scale = kW / 1080.0f;
  const auto starCentre = [&](int i) {
    return engine::Vec2(kW * 0.5f + (-200.0f + 200.0f * i) * scale, kH * 0.5f - 90.0f * scale);
  };
  const auto goldShare = [&](const app::PngImage& shot, engine::Vec2 c, float inner, float outer) {
    int gold = 0, all = 0;
    for (int y = static_cast<int>(c.y - outer); y <= static_cast<int>(c.y + outer); ++y)
      for (int x = static_cast<int>(c.x - outer); x <= static_cast<int>(c.x + outer); ++x) {
        const float r = std::hypot(x - c.x, y - c.y);
        if (r < inner || r > outer) continue;
        ++all;
        gold += Gold(PixelOf(shot, x, y)) ? 1 : 0;
      }
    return all ? static_cast<double>(gold) / all : 0.0;
  };
  const app::PngImage& early = run.shots.at("stars-0.05");
  const app::PngImage& burst = run.shots.at("stars-0.55");
  const app::PngImage& lit = run.shots.at("stars-2.8");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("star " + std::to_string(i));
    const engine::Vec2 c = starCentre(i);
    // Dimmed grey before its time (the first star's sparks have flown off it by then),
    // gold once lit.
    EXPECT_LT(goldShare(burst, c, 0.0f, 40.0f * scale), 0.05);
    EXPECT_GT(goldShare(lit, c, 0.0f, 40.0f * scale), 0.4);
  }
  // Before it is lit, the first star's burst flies out around it: sparks beyond the
  // star's own picture, where the panel is plain.
  const engine::Vec2 first = starCentre(0);
  EXPECT_GT(goldShare(burst, first, 90.0f * scale, 200.0f * scale),
            goldShare(early, first, 90.0f * scale, 200.0f * scale) + 0.01);
}

TEST_F(TemplateEffectsRenderTest, TheTransitionCoversTheScreenAndLeavesIt) {
  const Drawn run = Play(Scene(), 540, 960,
                         "frames 2\n"
                         "click ScreenUIManager/DemoButtons/TransitionBtn\n"
                         "wait 0.1\nshot transition-0.1\n"
                         "wait 0.4\nshot transition-0.5\n"
                         "wait 1\nshot transition-1.5\n",
                         {});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto meanLuma = [](const app::PngImage& shot) {
    double sum = 0;
    for (int y = 0; y < shot.height; y += 4)
      for (int x = 0; x < shot.width; x += 4) sum += PixelOf(shot, x, y).Luma();
    return sum / ((shot.height + 3) / 4 * ((shot.width + 3) / 4));
  };
  const double before = meanLuma(run.shots.at("transition-0.1"));
  const double covered = meanLuma(run.shots.at("transition-0.5"));
  const double after = meanLuma(run.shots.at("transition-1.5"));
  EXPECT_LT(covered, 0.1) << "the transition at its full factor covers the screen";
  EXPECT_GT(before, covered + 0.2);
  EXPECT_GT(after, 0.6) << "and leaves it again";
}

// The tip's picture (a double chevron) narrows towards where it points: across the
// arrow's axis its front end is much thinner than its back end.
constexpr const char* kCubeLeft = "World/EndLine/Cube2";
constexpr const char* kCubeRight = "World/EndLine/Cube4";

struct Aim {
  const char* target;
  int width, height;
};

class TemplateArrowRenderTest : public TemplateEffectsRenderTest,
                                public ::testing::WithParamInterface<Aim> {};

TEST_P(TemplateArrowRenderTest, TipPointsFromTheCharacterTowardsItsTargetAndTheLabelReads) {
  const Aim aim = GetParam();
  const std::string tip = "ScreenUIManager/EdgeArrow/Tip";
  const std::string label = "World/EndLine/Label";
  // A walk forward through the coin row first: the coins at the row's ends then lie
  // behind the character to either side, and the end line is clear of the coin counter.
  const Drawn run = Play(SceneAimingAt(aim.target), aim.width, aim.height,
                         "frames 2\npress Player\ndrag World/Zones/ZoneStart 0.25\nwait 1.75\n"
                         "release\nframes 1\nwait 2\nshot aim\n",
                         {tip, "Player", aim.target, label, kCubeLeft, kCubeRight});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const std::string& node : {tip, std::string("Player"), std::string(aim.target), label,
                                  std::string(kCubeLeft), std::string(kCubeRight)})
    ASSERT_TRUE(run.points.count(node)) << node;
  const app::PngImage& shot = run.shots.at("aim");
  const engine::Vec2 along = run.points.at(aim.target) - run.points.at("Player");
  ASSERT_GT(glm::length(along), 1.0f);
  const engine::Vec2 d = glm::normalize(along);
  const engine::Vec2 n(-d.y, d.x);
  const engine::Vec2 c = run.points.at(tip);
  const float reach = 60.0f * std::max(aim.width, aim.height) / 1920.0f;
  std::vector<engine::Vec2> red;
  for (int y = static_cast<int>(c.y - reach); y <= static_cast<int>(c.y + reach); ++y)
    for (int x = static_cast<int>(c.x - reach); x <= static_cast<int>(c.x + reach); ++x) {
      const Rgb p = PixelOf(shot, x, y);
      if (p.r > 0.7f && p.g < 0.45f && p.r - p.g > 0.4f) red.push_back(engine::Vec2(x, y) - c);
    }
  ASSERT_GT(red.size(), 30u) << "the tip's picture near " << c.x << "," << c.y;
  float lo = 1e9f, hi = -1e9f;
  for (const engine::Vec2& p : red) {
    lo = std::min(lo, glm::dot(p, d));
    hi = std::max(hi, glm::dot(p, d));
  }
  const auto spread = [&](float from, float to) {
    float a = 1e9f, b = -1e9f;
    for (const engine::Vec2& p : red) {
      const float s = glm::dot(p, d);
      if (s < from || s > to) continue;
      a = std::min(a, glm::dot(p, n));
      b = std::max(b, glm::dot(p, n));
    }
    return b > a ? b - a : 0.0f;
  };
  const float length = hi - lo;
  const float front = spread(hi - 0.2f * length, hi);
  const float back = spread(lo, lo + 0.2f * length);
  EXPECT_LT(front, 0.6f * back) << "towards " << aim.target << " (" << d.x << "," << d.y
                                << "): front " << front << ", back " << back;

  // The end line's label: white glyphs around its point, as wide as a cube or so (two
  // cubes apart give the pixels of a world unit there) and wide enough to read.
  const engine::Vec2 l = run.points.at(label);
  const float unitPixels = glm::length(run.points.at(kCubeRight) - run.points.at(kCubeLeft)) / 2.0f;
  int left = aim.width, right = -1;
  for (int y = static_cast<int>(l.y - 0.8f * unitPixels);
       y <= static_cast<int>(l.y + 0.8f * unitPixels); ++y)
    for (int x = static_cast<int>(l.x - 1.5f * unitPixels);
         x <= static_cast<int>(l.x + 1.5f * unitPixels); ++x) {
      const Rgb p = PixelOf(shot, x, y);
      if (p.r > 0.93f && p.g > 0.93f && p.b > 0.93f) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  EXPECT_GE(right - left, 0.6f * unitPixels) << "the label near " << l.x << "," << l.y;
  EXPECT_GE(right - left, 0.03f * std::min(aim.width, aim.height));
}

INSTANTIATE_TEST_SUITE_P(Targets, TemplateArrowRenderTest,
                         ::testing::Values(Aim{"World/FinalPart", 540, 960},
                                           Aim{"World/Coins/Coin0", 1080, 1920},
                                           Aim{"World/Coins/Coin5", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Aim>& shown) {
                           std::string name = shown.param.target;
                           name = name.substr(name.rfind('/') + 1);
                           return name + "At" + std::to_string(shown.param.width) + "x" +
                                  std::to_string(shown.param.height);
                         });

}  // namespace
