/*
 * Checks that AssetLibrary stores assets under kind and name together, that the standard test
 * engine provides it as a service, and that name suggestions offer near misses but not unrelated
 * names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/fields/NameSuggestions.h"
#include "support/StandardTestEngine.h"

namespace assets_test {
namespace {

using namespace engine;

// AssetKind gives the name under which the library lists this type and finds it again.
struct Clip {
  static constexpr std::string_view AssetKind() { return "clip"; }
  int length = 0;
};

TEST(AssetLibrary, KeepsAssetsApartByKindAndFindsThemTypeErased) {
  AssetLibrary library;
  auto red = std::make_shared<TestMaterial>();
  auto click = std::make_shared<Clip>();
  library.Add<TestMaterial>("Red", red);
  // The same name in another kind is a separate entry and leaves the material in place.
  library.Add<Clip>("Red", click);
  EXPECT_EQ(library.Find<TestMaterial>("Red"), red);
  EXPECT_EQ(library.Find<Clip>("Red"), click);
  EXPECT_EQ(library.Find<Clip>("Blue"), nullptr);
  EXPECT_EQ(library.Find(std::type_index(typeid(TestMaterial)), "Red"), red);
  EXPECT_EQ(library.KindNamed("clip"), std::type_index(typeid(Clip)));
  EXPECT_FALSE(library.KindNamed("mesh"));
  // Kinds come back sorted: the material was added first, but clip is listed first.
  EXPECT_EQ(library.KindNames(), (std::vector<std::string>{"clip", "material"}));

  auto replacement = std::make_shared<TestMaterial>();
  // Adding under a name already taken within the kind replaces the asset, so Names still lists one
  // Red.
  library.Add<TestMaterial>("Red", replacement);
  EXPECT_EQ(library.Find<TestMaterial>("Red"), replacement);
  EXPECT_EQ(library.Names(std::type_index(typeid(TestMaterial))), std::vector<std::string>{"Red"});
}

TEST(AssetLibrary, IsAStandardService) {
  testsupport::StandardTestEngine engine;
  EXPECT_NE(engine.FindService<AssetLibrary>(), nullptr);
}

TEST(NameSuggestions, OffersLikelyTyposOnly) {
  const std::vector<std::string> names = {"BoxCollider", "Camera", "PlugCtrl", "PlugSocketManager",
                                          "position"};
  struct Case {
    const char* wanted;
    std::vector<std::string> close;
  };
  const Case cases[] = {
      {"BoxColider", {"BoxCollider"}},              // a letter missing
      {"boxcollider", {"BoxCollider"}},             // case only
      {"Cmaera", {"Camera"}},                       // two letters swapped
      {"Plug", {"PlugCtrl", "PlugSocketManager"}},  // a prefix
      {"postion", {"position"}},
      {"Light", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CloseNames(c.wanted, names), c.close) << c.wanted;
  EXPECT_EQ(CloseNamesNote("Cmaera", names), " (close: Camera)");
  // No match gives an empty text and a match starts with a space, so the note can be appended to a
  // message as it is.
  EXPECT_EQ(CloseNamesNote("Light", names), "");
}

}  // namespace
}  // namespace assets_test
