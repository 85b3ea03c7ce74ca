/*
 * Builds screenshot paths from a timestamp and size, then probes numbered names until one is free.
 */
#include "app/window/ScreenshotName.h"

#include <cstdio>

namespace app {

std::filesystem::path ScreenshotName::Folder(const std::filesystem::path& prefsFile) {
  // A bare file name has an empty parent, giving a folder relative to the working directory.
  return prefsFile.parent_path() / "screenshots";
}

std::string ScreenshotName::FileName(std::time_t when, int width, int height, int copy) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[96];
  // tm counts years from 1900 and months from 0, so 124 and 4 print as 2024-05.
  std::snprintf(text, sizeof text, "plugpuzzle-%04d-%02d-%02d_%02d-%02d-%02d-%dx%d",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, width, height);
  std::string name = text;
  // Appended, not `"-" + std::to_string(...)`: GCC 12 at -O2 warns falsely about that form.
  if (copy > 1) name.append("-").append(std::to_string(copy));
  return name + ".png";
}

std::filesystem::path ScreenshotName::NextFree(const std::filesystem::path& folder,
                                               std::time_t when, int width, int height) {
  for (int copy = 1;; ++copy) {
    std::filesystem::path path = folder / FileName(when, width, height, copy);
    std::error_code ec;
    // An error from exists also reads as not there, which ends the loop.
    if (!std::filesystem::exists(path, ec)) return path;
  }
}

}  // namespace app
