/*
 * Polls input each frame for a screenshot button and two keys that set the time scale. TakeShot
 * builds a folder from the data path, product name and screen size, creates it, and asks the
 * engine for a capture under a fresh file name. The capture reports through a callback, so the
 * returned path says that a shot was requested, and the log tells whether it was written.
 */
#include "game/demo/ScreenShot.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/ApplicationInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

namespace game {

namespace {
constexpr int kMiddleButton = 2;
}  // namespace

void ScreenShot::ShowTxt(const std::string& text) {
  engine::Log::Info("t---->" + text);
}

// For "/Game/Assets", product "Demo" and size "1080x1920", the loop copies "/Game" and a slash,
// nothing is left after the match, and the result is "/Game/Demo_Screenshot/1080x1920". An empty
// data path gets no leading slash, so the folder is then relative to the working directory.
std::string ScreenShot::ShotFolder(const std::string& dataPath, const std::string& productName,
                                   const std::string& size) {
  // Every "/Assets" goes, as the data path of an editor build may name it twice.
  constexpr std::string_view kAssets = "/Assets";
  // Copied piece by piece rather than replaced in place, which GCC 12 at -O2 warns about
  // falsely (-Wstringop-overflow).
  std::string base;
  std::size_t from = 0;
  for (auto at = dataPath.find(kAssets); at != std::string::npos;
       at = dataPath.find(kAssets, from)) {
    base.append(dataPath, from, at - from).append("/");
    from = at + kAssets.size();
  }
  base.append(dataPath, from);
  if (!base.empty() && base.back() != '/') base += '/';
  return base + productName + "_Screenshot/" + size;
}

void ScreenShot::Update() {
  engine::Engine* engine = GetEngine();
  // While isShooting is set, the two time keys are ignored as well as the button.
  if (isShooting || !engine) return;
  if (usingSingleScreenShot && engine->input.GetMouseButtonDown(kMiddleButton)) TakeShot();
  if (engine->input.GetKeyDown(engine::KeyCode::Space)) engine->time.SetTimeScale(0.0f);
  // Tested after Space, so when both keys go down in one frame the game runs on.
  if (engine->input.GetKeyDown(engine::KeyCode::A)) engine->time.SetTimeScale(1.0f);
}

std::string ScreenShot::TakeShot() {
  engine::Engine* running = GetEngine();
  if (!running) {
    engine::Log::Error(
        "ScreenShot: no engine runs, so there is no screen to save; take shots "
        "from a running game");
    return {};
  }
  engine::Engine& engine = *running;
  const std::string size =
      std::to_string(engine.screen.width) + "x" + std::to_string(engine.screen.height);
  const engine::ApplicationInfo& info = engine::ApplicationInfo::Of(engine);
  const std::string folder = ShotFolder(info.dataPath, info.productName, size);
  std::error_code error;
  // The error_code form reports failure without throwing, and a folder that already exists is not
  // an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::Log::Error("ScreenShot: cannot make the folder \"" + folder + "\" (" + error.message() +
                       "); no shot taken, check the data folder's rights");
    return {};
  }
  // The new identifier keeps shots of the same size from overwriting each other.
  const std::string fileName = size + "_" + engine::Guid::NewText() + ".png";
  const std::string path = folder + "/" + fileName;
  // The file name is captured by value, since the callback may run after this method has returned.
  const bool requested = engine::ScreenCapture::CaptureScreenshot(
      path, [fileName](const engine::CaptureResult& result) {
        if (result.written)
          engine::Log::Info("***Screenshot" + fileName + "***");
        else
          engine::Log::Error(
              "ScreenShot: " + fileName + " was not written (" +
              (result.error.empty() ? std::string("no picture to save") : result.error) + ")");
      });
  return requested ? path : std::string();
}

}  // namespace game
