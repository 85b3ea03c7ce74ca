#pragma once
// Where F12 screenshots go: a "screenshots" folder beside the preferences
// file, one PNG per shot named with the local date and time and the screen
// size ("plugpuzzle-2024-05-01_14-03-07-1080x1920.png"); a second shot in
// the same second gets "-2", "-3", ... rather than replacing the first.

#include <ctime>
#include <filesystem>

namespace app {

class ScreenshotName {
 public:
  /// The screenshots folder for a preferences file.
  static std::filesystem::path Folder(const std::filesystem::path& prefsFile);
  /// The file name for a shot taken at `when` of a `width` x `height` screen.
  static std::string FileName(std::time_t when, int width, int height, int copy = 1);
  /// A path in `folder` no file has yet.
  static std::filesystem::path NextFree(const std::filesystem::path& folder, std::time_t when,
                                        int width, int height);
};

}  // namespace app
