/*
 * Loads the generated sprites through the engine's asset library and compares each one with the
 * PNG it names. A scratch folder holding only a link to the sprites keeps the rest of the content
 * out of the load. Sizes are read straight from the PNG headers, independent of the engine's
 * texture code.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/standard/StandardAssetLoaders.h"
#include "engine/ui/Sprite.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent(PLUGS_CONTENT_DIR);

// Width and height from a PNG's header, or zero when the file is no PNG.
std::pair<int, int> PngSize(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  // The 24 bytes cover the 8-byte signature, the first chunk's length and type, and then width at
  // 16 and height at 20. A missing or shorter file fails the read and gives zero by zero.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  // PNG stores numbers with the high byte first: 0, 0, 1, 0 is 256.
  auto be32 = [&](int at) {
    return static_cast<int>(static_cast<std::uint32_t>(header[at]) << 24 |
                            static_cast<std::uint32_t>(header[at + 1]) << 16 |
                            static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3]);
  };
  return {be32(16), be32(20)};
}

// Reads the sprite folder on its own through the engine's loaders, as the game does.
TEST(GeneratedSprites, LoadThroughTheEngineAndMatchTheirTextures) {
  const fs::path scratch = fs::temp_directory_path() / "plugs-sprite-test";
  // Clears what an interrupted run left behind, as creating the link fails if it already exists.
  // The link itself is removed, not the folder it points to.
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::create_directory_symlink(kContent / "sprites", scratch / "sprites");
  engine::AssetLibrary library;
  engine::RegisterStandardAssetLoaders(library);
  const engine::ContentLoadReport report = library.LoadContent(scratch);
  for (const std::string& e : report.errors) ADD_FAILURE() << e;

  const auto names = library.Names(std::type_index(typeid(engine::Sprite)));
  const std::set<std::string> found(names.begin(), names.end());
  // Only a minimum: further sprites are allowed, and the loop below checks them too.
  for (const char* needed :
       {"Coin",         "Button",       "Panel",           "BarBackground",    "BarFill",
        "TutorialHand", "IconSettings", "IconRestart",     "IconHome",         "IconSkip",
        "IconSoundOn",  "IconSoundOff", "IconVibrationOn", "IconVibrationOff", "IconLock",
        "IconHeart",    "IconStar",     "IconCheck",       "RedDot",           "GlowCircle",
        "RainbowGlow"})
    EXPECT_TRUE(found.count(needed)) << needed << " has no sprite file";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto sprite = library.Find<engine::Sprite>(name);
    ASSERT_NE(sprite, nullptr);
    const auto [w, h] = PngSize(kContent / "textures" / (sprite->textureName + ".png"));
    EXPECT_EQ(w, static_cast<int>(sprite->pixelSize.x));
    EXPECT_EQ(h, static_cast<int>(sprite->pixelSize.y));
    // A slice border leaves a middle to stretch.
    EXPECT_LT(sprite->border.x + sprite->border.z, sprite->pixelSize.x);
    // Borders pair up as x with z across the width and y with w across the height.
    EXPECT_LT(sprite->border.y + sprite->border.w, sprite->pixelSize.y);
  }
  fs::remove_all(scratch);
}

}  // namespace
