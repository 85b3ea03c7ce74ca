/*
 * Checks how mesh renderers share a material and when one gets a copy of its own, then how
 * material files are read and refused. In the fixture the renderers start from one shared asset;
 * asking a renderer for its material to change it gives it a private copy, and what it draws shows
 * which of the two is in use. Most checks therefore look at both the renderer and the asset, or
 * compare pointers to see whether an object was kept or replaced.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MeshRenderer.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::Material;
using engine::MaterialFile;
using engine::MeshRenderer;
using engine::Node;

class MaterialInstanceTest : public ::testing::Test {
 protected:
  MeshRenderer* AddRenderer(const char* name) {
    auto* r = engine.GetScene().CreateRoot(name)->AddComponent<MeshRenderer>();
    r->sharedMaterial = plug;
    return r;
  }
  testsupport::StandardTestEngine engine;
  // Built afresh for each test by a lambda called on the spot, so no test sees changes made by
  // another.
  std::shared_ptr<Material> plug = [] {
    auto m = std::make_shared<Material>("Standard");
    m->name = "Plug";
    m->SetColor(Color(1, 0, 0, 1));
    m->SetFloat("_Opacity", 0.3f);
    return m;
  }();
};

TEST_F(MaterialInstanceTest, ChangingOneRenderersMaterialChangesNoOther) {
  MeshRenderer* a = AddRenderer("A");
  MeshRenderer* b = AddRenderer("B");
  // The first call makes the renderer's own copy and the next two must return that same copy, or
  // the earlier changes would be lost.
  a->GetMaterial().SetColor(Color(0, 1, 0, 1));
  a->GetMaterial().SetFloat("_Opacity", 1.0f);
  a->GetMaterial().SetFloat("_Emission", 3.0f);

  EXPECT_EQ(a->DrawMaterial()->GetColor(), Color(0, 1, 0, 1));
  EXPECT_EQ(a->DrawMaterial()->GetFloat("_Emission"), 3.0f);
  // Compares pointers, not values: an equal copy would fail.
  EXPECT_EQ(b->DrawMaterial(), plug) << "an untouched renderer keeps drawing the asset";
  EXPECT_EQ(plug->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(plug->GetFloat("_Opacity"), 0.3f);
  // A value added to the copy must not turn up in the asset.
  EXPECT_FALSE(plug->HasFloat("_Emission"));
  // The main colour and "_BaseColor" are one value.
  EXPECT_EQ(a->GetMaterial().GetColor("_BaseColor"), Color(0, 1, 0, 1));
}

TEST_F(MaterialInstanceTest, CopiesMadeByInstantiateOwnTheirMaterial) {
  MeshRenderer* original = AddRenderer("Plug");
  original->GetMaterial().SetFloat("_Opacity", 0.7f);
  Node* copy = engine.Instantiate(original->GetNode());
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  // 0.7 is the original's own value and the asset holds 0.3, so the copy was not simply set back
  // to the shared asset.
  EXPECT_EQ(copied->DrawMaterial()->GetFloat("_Opacity"), 0.7f)
      << "the copy starts with the original's look";
  copied->GetMaterial().SetFloat("_Opacity", 1.0f);
  EXPECT_EQ(original->DrawMaterial()->GetFloat("_Opacity"), 0.7f);
  EXPECT_NE(copied->DrawMaterial(), original->DrawMaterial());
}

TEST_F(MaterialInstanceTest, AGivenMaterialIsCopiedBeforeItIsChanged) {
  MeshRenderer* r = AddRenderer("A");
  r->GetMaterial().SetColor(Color(0, 0, 1, 1));
  auto switched = std::make_shared<Material>();
  switched->SetColor(Color(1, 1, 0, 1));

  r->SetMaterial(switched);
  // The given object itself is drawn; a copy is made only when a change is asked for.
  EXPECT_EQ(r->DrawMaterial(), switched) << "the own copy of the old material is dropped";
  r->GetMaterial().SetColor(Color(0, 0, 0, 1));
  EXPECT_EQ(switched->GetColor(), Color(1, 1, 0, 1)) << "the given asset is never written";

  // Assigning the asset field directly makes the old copy stale as well.
  r->sharedMaterial = plug;
  // Nothing but the field was assigned, so the renderer has to notice by itself that its copy
  // belongs to another asset.
  EXPECT_FALSE(r->HasOwnMaterial());
  // The new copy starts from the red asset, not from the black written above.
  EXPECT_EQ(r->GetMaterial().GetColor(), Color(1, 0, 0, 1));
}

TEST_F(MaterialInstanceTest, SettingTheSameMaterialAgainRestoresTheOwnCopyInPlace) {
  // A plug resting over a socket is tinted anew every frame: each time its own
  // copy starts again from the asset, and stays one object from frame to frame.
  MeshRenderer* r = AddRenderer("A");
  r->SetMaterial(plug);
  r->GetMaterial().SetColor(Color(0, 1, 0, 0.7f));
  const Material* own = r->DrawMaterial().get();
  // A different material drops the own copy, as in the test before; the same one keeps the object
  // and sets its values back.
  r->SetMaterial(plug);
  EXPECT_EQ(r->DrawMaterial().get(), own) << "no new copy";
  EXPECT_EQ(r->DrawMaterial()->GetColor(), Color(1, 0, 0, 1)) << "the asset's values are back";
  r->GetMaterial().SetColor(Color(0, 1, 0, 0.7f));
  EXPECT_EQ(r->DrawMaterial().get(), own);
  EXPECT_EQ(plug->GetColor(), Color(1, 0, 0, 1)) << "the asset is never written";
}

TEST(MaterialFileTest, ReadsEveryKindOfValue) {
  std::string error;
  auto m = MaterialFile::Parse(
      R"({"shader": "Unlit", "color": "#FF000080", "texture": "plug",
          "floats": {"_Opacity": 0.3, "_Emission": 0}, "colors": {"_EmissionColor": [0, 1, 0, 1]}})",
      "cable.json", "Cable", error);
  ASSERT_TRUE(m) << error;
  // The name comes from the argument, as the text holds none.
  EXPECT_EQ(m->name, "Cable");
  EXPECT_EQ(m->shader, "Unlit");
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.5.
  EXPECT_FLOAT_EQ(m->GetColor().a, 128.0f / 255.0f);
  EXPECT_EQ(m->MainTexture(), "plug");
  EXPECT_FLOAT_EQ(m->GetFloat("_Opacity"), 0.3f);
  EXPECT_EQ(m->GetColor("_EmissionColor"), Color(0, 1, 0, 1));
}

// Each text is refused for a fault of its own, and the message must name the file and, where the
// fault has a position in the document, the path to it.
TEST(MaterialFileTest, RefusesBadFilesWithThePlace) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The two large numbers fail at different limits: 1e39 fits a double but not a float, which ends
  // near 3.4e38, while 1e999 is too large even for a double. A repeated key is refused rather than
  // letting one value win.
  const Case cases[] = {
      {R"({"shader": 3})", "at /shader: expected the shader's name"},
      {R"({"colour": "#FFFFFF"})", "at /colour: unknown key \"colour\""},
      {R"({"floats": {"_Opacity": "high"}})", "at /floats/_Opacity: expected a number"},
      {R"({"colors": {"_Tint": [1, 0]}})", "at /colors/_Tint: expected an array of 4 numbers"},
      {R"({"color": "red"})", "at /color: expected a colour"},
      {R"([1, 2])", "expected a material object"},
      {R"({"shader": )", "not valid JSON"},
      {R"({"floats": {"_Glow": 1e39}})",
       "at /floats/_Glow: expected a number within the range of a float, found 1e+39"},
      {R"({"floats": {"_Glow": 1e999}})", "at /floats/_Glow: the number 1e999 is too large"},
      {R"({"shader": "A", "shader": "B"})", "at /shader: the key appears twice"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MaterialFile::Parse(c.text, "m.json", "M", error)) << c.text;
    EXPECT_NE(error.find("m.json: "), std::string::npos) << error;
    // Looks for a fragment, so the wording around it may change.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
