/*
 * Checks font lookup by family and weight, by PostScript name, and the choice of interface faces.
 * The lookups run against the fonts installed on the machine, and a name that matches none must
 * give an empty path, not a substitute face.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/platform/FontLocator.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The length is compared first because the sizes are unsigned: for a text shorter than the
  // ending, the subtraction would wrap to a huge position.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// fonts-dejavu-core is one of the game's dependencies, so its faces are there to be found.
TEST(FontLocatorTest, FindsInstalledFacesAndNoStandInForAMissingFamily) {
  const struct {
    const char* family;
    bool bold;
    const char* file;  // how the found file's name ends; empty: nothing is found
  } cases[] = {
      {"DejaVu Sans", false, "/DejaVuSans.ttf"},
      {"DejaVu Sans", true, "/DejaVuSans-Bold.ttf"},
      {"dejavu sans", false, "/DejaVuSans.ttf"},
      {"No Such Family Anywhere", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + (c.bold ? " bold" : ""));
    const std::string file = app::FontLocator::FindFamily(c.family, c.bold);
    if (*c.file)
      EXPECT_TRUE(EndsWith(file, c.file)) << file;
    else
      EXPECT_EQ(file, "");
  }
  EXPECT_TRUE(
      EndsWith(app::FontLocator::FindPostScript("DejaVuSans-Bold"), "/DejaVuSans-Bold.ttf"));
  EXPECT_EQ(app::FontLocator::FindPostScript("NoSuchFont-Bold"), "");
}

TEST(FontLocatorTest, TheInterfaceTakesTheRoundedFaceWhenItIsInstalled) {
  app::FontFaces faces;
  std::string error;
  ASSERT_TRUE(app::FontLocator::InterfaceFaces(faces, error)) << error;
  // The rounded face may or may not be installed, so the expected family is worked out here;
  // either way a separate bold file is required.
  const bool rounded = !app::FontLocator::FindFamily("Comfortaa", false).empty();
  EXPECT_EQ(faces.family, rounded ? "Comfortaa" : "DejaVu Sans");
  EXPECT_EQ(faces.regular, app::FontLocator::FindFamily(faces.family, false));
  EXPECT_NE(faces.bold, faces.regular) << "both families have a bold face";
}

}  // namespace
