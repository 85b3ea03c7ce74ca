/*
 * Checks where screenshots are stored and how they are named. Folder puts them beside the prefs
 * file, FileName builds the name from time and size, and NextFree picks a name that no file in the
 * folder has yet.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/window/ScreenshotName.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenshotNameTest, NamesDateTimeAndSizeBesideThePrefs) {
  EXPECT_EQ(app::ScreenshotName::Folder("/home/p/.local/share/plugpuzzle/prefs.db"),
            fs::path("/home/p/.local/share/plugpuzzle/screenshots"));
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 mean May 2024. With tm_isdst at -1
  // mktime works out summer time itself, and the local time in the name comes out the same in any
  // time zone.
  local.tm_year = 124, local.tm_mon = 4, local.tm_mday = 1, local.tm_hour = 14, local.tm_min = 3,
  local.tm_sec = 7, local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  EXPECT_EQ(app::ScreenshotName::FileName(when, 1080, 1920),
            "plugpuzzle-2024-05-01_14-03-07-1080x1920.png");
  EXPECT_EQ(app::ScreenshotName::FileName(when, 540, 960, 3),
            "plugpuzzle-2024-05-01_14-03-07-540x960-3.png");
}

TEST(ScreenshotNameTest, NeverReplacesAnEarlierShot) {
  const fs::path dir = fs::temp_directory_path() / ("plugs-shots-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::time_t when = 1700000000;
  const fs::path first = app::ScreenshotName::NextFree(dir, when, 10, 20);
  // The temporary stream closes at the end of this statement, so the file exists before NextFree
  // looks again.
  std::ofstream(first) << "x";
  const fs::path second = app::ScreenshotName::NextFree(dir, when, 10, 20);
  EXPECT_NE(first, second);
  EXPECT_EQ(second.filename().string(), app::ScreenshotName::FileName(when, 10, 20, 2));
  fs::remove_all(dir);
}

}  // namespace
