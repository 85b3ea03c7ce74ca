/*
 * Checks that widget components can be made by registered name and filled from JSON, and that
 * rich-text markup splits into the expected runs. The registry yields a component type, which
 * creates the component and finds a reader for each field. A reader writes its value into the
 * component and turns to the load context for nodes and sprites, so the tables there must be
 * filled before a field that names an entry is read. The markup test calls the parser directly and
 * needs neither registry nor nodes.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields/ComponentRegistry.h"
#include "engine/standard/EngineComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace {

using namespace engine;

// Resolves paths and sprites from small tables, as the scene loader would.
class FakeLoad : public LoadContext {
 public:
  // The assign callback runs before this returns, and the message it gives back replaces
  // lastError. A path not in the table never reaches assign and does not throw; it only leaves a
  // "dangling" message.
  void ResolveNode(const std::string& path, std::function<std::string(Node*)> assign) override {
    const auto it = nodes.find(path);
    lastError = it == nodes.end() ? "dangling " + path : assign(it->second);
  }
  Node* FindPrefab(const std::string&) override { return nullptr; }
  std::shared_ptr<void> FindAsset(std::type_index kind, const std::string& name) override {
    // The result loses its type as shared_ptr<void>, so a sprite may only be returned when a
    // Sprite was asked for; the caller has to cast it back.
    if (kind != std::type_index(typeid(Sprite))) return nullptr;
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
  }
  // These pointers are not owned: the test must keep the tree alive for as long as components
  // refer into it.
  std::map<std::string, Node*> nodes;
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  std::string lastError;
};

class UiComponentsTest : public ::testing::Test {
 protected:
  UiComponentsTest() { RegisterEngineComponents(registry); }
  // Builds a component of a registered type and reads fields into it.
  template <class T>
  std::unique_ptr<T> Load(const Json& fields) {
    const ComponentType* type = registry.Find(T::StaticTypeName());
    EXPECT_NE(type, nullptr) << T::StaticTypeName();
    std::unique_ptr<Component> made = type->create();
    for (const auto& [key, value] : fields.items()) {
      const FieldReader<Component>* field = type->FindField(key);
      // A key the type does not know fails the test and lists the names it does know; the other
      // keys are still read.
      EXPECT_NE(field, nullptr) << key << " (known: " << type->FieldNames() << ")";
      if (field) field->read(*made, value, load);
    }
    // Ownership moves from the base pointer to a T pointer. The cast is unchecked and relies on
    // the type registered under T's static name creating a T.
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
  }
  ComponentRegistry registry;
  FakeLoad load;
};

TEST_F(UiComponentsTest, EveryWidgetKindIsRegistered) {
  for (const char* name :
       {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "RectMask2D", "Image", "Text",
        "RichText", "Button", "Slider", "ScrollRect", "GridLayoutGroup"})
    EXPECT_NE(registry.Find(name), nullptr) << name;
}

TEST_F(UiComponentsTest, FieldsReadAsFilesSpellThem) {
  auto node = Node::CreateDetached("Bar");
  load.nodes["Bar/Fill"] = node->CreateChild("Fill");
  // The slider's fillRect names a node by path but ends up pointing at that node's RectTransform,
  // so the node needs one before the slider is loaded.
  load.nodes["Bar/Fill"]->AddComponent<RectTransform>();
  load.sprites["coin"] =
      std::make_shared<Sprite>(Sprite{"coin", "ui_atlas", Vec2(0.0f), Vec2(64.0f), Vec4(0.0f)});

  auto rect = Load<RectTransform>(Json::parse(
      R"({"anchoredPosition": [3, 4], "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]})"));
  EXPECT_EQ(rect->AnchorMin(), Vec2(0.0f, 1.0f));
  EXPECT_EQ(rect->SizeDelta(), Vec2(0.0f, 80.0f));
  auto deep = Load<RectTransform>(Json::parse(R"({"anchoredPosition3D": [1, 2, 3]})"));
  auto holder = Node::CreateDetached("Holder");
  // The component is attached to a node before its three-part position is read back.
  // AttachComponent returns the base type, hence the cast.
  auto* placed = static_cast<RectTransform*>(holder->AttachComponent(std::move(deep)));
  EXPECT_EQ(placed->AnchoredPosition3D(), Vec3(1.0f, 2.0f, 3.0f));

  auto image = Load<Image>(Json::parse(
      R"({"sprite": "coin", "color": "#FF000080", "imageType": "Filled", "fillMethod": "Vertical", "fillAmount": 1.5})"));
  EXPECT_EQ(image->sprite->textureName, "ui_atlas");
  EXPECT_EQ(image->type, Image::Type::Filled);
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Vertical);
  // The file says 1.5, and reading it clamps the fill to 1.
  EXPECT_EQ(image->FillAmount(), 1.0f);
  // The last two hex digits are the alpha: 80 is 128, so alpha is 128 / 255, about 0.502.
  EXPECT_NEAR(image->GetAlpha(), 128.0f / 255.0f, 1e-6f);

  auto slider = Load<Slider>(Json::parse(
      R"({"value": 40, "maxValue": 100, "wholeNumbers": true, "fillRect": "Bar/Fill", "interactable": false})"));
  EXPECT_EQ(slider->Value(), 40.0f);
  EXPECT_EQ(slider->fillRect.Get(), load.nodes["Bar/Fill"]->GetComponent<RectTransform>());
  EXPECT_FALSE(slider->Interactable());

  auto canvas =
      Load<Canvas>(Json::parse(R"({"renderMode": "ScreenSpaceCamera", "sortingOrder": 3})"));
  EXPECT_EQ(canvas->renderMode, CanvasRenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->sortingOrder, 3);
}

TEST_F(UiComponentsTest, BadValuesAreRefusedWithWhatWasExpected) {
  const ComponentType* canvas = registry.Find("Canvas");
  auto made = canvas->create();
  try {
    // Enum names must match in full, so the shortened "Overlay" is refused.
    canvas->FindField("renderMode")->read(*made, Json("Overlay"), load);
    // FAIL records the failure and returns from the test, so reaching it does not lead into the
    // catch below.
    FAIL() << "an unknown render mode was accepted";
  } catch (const FieldError& e) {
    // The whole message is compared, so adding a render mode or rewording the error means changing
    // this text too.
    EXPECT_EQ(std::string(e.what()),
              "expected one of ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace (or its number), "
              "found \"Overlay\"");
  }
  const ComponentType* image = registry.Find("Image");
  auto picture = image->create();
  // No sprite is put in the table in this test, so the lookup gives null, and the reader must turn
  // that into a FieldError rather than leave the picture without a sprite.
  EXPECT_THROW(image->FindField("sprite")->read(*picture, Json("missing"), load), FieldError);
}

}  // namespace

namespace {

// How rich-text markup splits into styled runs over the words shown.
struct MarkupCase {
  const char* name;
  const char* text;
  const char* display;
  // Runs in display order, with offsets into the display text rather than the markup.
  std::vector<engine::RichTextRun> runs;
};

TEST(RichTextMarkupTest, MarkupSplitsIntoStyledRuns) {
  using engine::Color;
  using engine::RichTextRun;
  const Color white(1.0f);
  // Builds an unstyled run with the same base size and colour that are passed to ParseMarkup
  // below. Each styled run then changes only what its tag changes.
  const auto run = [&](std::size_t start, std::size_t length) {
    RichTextRun r;
    r.start = start;
    r.length = length;
    r.size = 20.0f;
    r.color = white;
    return r;
  };
  // In "Win 5 coins" the bold "5" is character 4. The plain runs around it cover 0 to 3 and the
  // six characters from 5 on, so the three leave no gap.
  auto bold = run(4, 1);
  bold.bold = true;
  auto big = run(0, 3);
  big.size = 40.0f;
  auto red = run(2, 3);
  red.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
  auto halfGreen = run(0, 2);
  halfGreen.color = Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f);
  auto underlined = run(0, 2);
  underlined.underline = true;
  auto struck = run(0, 2);
  struck.strikethrough = true;
  auto boldItalic = run(0, 2);
  boldItalic.bold = boldItalic.italic = true;
  const std::vector<MarkupCase> cases = {
      {"plain", "hello", "hello", {run(0, 5)}},
      {"bold in the middle", "Win <b>5</b> coins", "Win 5 coins", {run(0, 4), bold, run(5, 6)}},
      {"size", "<size=40>big</size> s", "big s", {big, run(3, 2)}},
      {"named colour", "a <color=red>red</color>", "a red", {run(0, 2), red}},
      {"hex colour with alpha", "<color=#00FF0080>ok</color>", "ok", {halfGreen}},
      {"underline", "<u>ab</u>", "ab", {underlined}},
      {"strike", "<s>ab</s>", "ab", {struck}},
      {"nested", "<b><i>ab</i></b>", "ab", {boldItalic}},
      {"unclosed runs to the end",
       "ab <b>5",
       "ab 5",
       {run(0, 3),
        [&] {
          // Without a closing tag, bold lasts to the end of the text: "ab " takes 0 to 2 and the
          // "5" is the single bold character at 3.
          auto r = run(3, 1);
          r.bold = true;
          return r;
        }()}},
      {"stray closing tag ignored", "a</b>b", "ab", {run(0, 2)}},
      {"unknown colour keeps the colour", "<color=plaid>ab</color>", "ab", {run(0, 2)}},
      {"other brackets stay", "1 <x> 2", "1 <x> 2", {run(0, 7)}},
      {"empty", "", "", {}},
  };
  // Both outputs start with stale content and are reused from case to case, so the parser must
  // replace what they hold, not append. The empty case depends on this most, since it has to clear
  // both.
  std::string display = "left over";
  std::vector<RichTextRun> runs(3);
  for (const MarkupCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RichText::ParseMarkup(c.text, 20.0f, white, display, runs);
    EXPECT_EQ(display, c.display);
    EXPECT_EQ(runs, c.runs);
  }
}

}  // namespace
