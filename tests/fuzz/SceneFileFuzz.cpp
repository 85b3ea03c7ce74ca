// Scene and prefab files as anyone may write them: read against the game's
// real component types and content, then one frame run on what was made. A
// refused file is the loader's answer; only a crash or a sanitizer report is a
// finding. The input is read first as a scene, then as a prefab.

#include <filesystem>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "app/GameContent.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/standard/StandardEngine.h"

namespace {

// One engine for the whole run, never destroyed: its teardown at exit would run
// after the thread-local pools it uses are gone.
engine::Engine& GameEngine() {
  static engine::Engine* const engine = [] {
    auto* made = new engine::Engine();
    made->log.ClearSinks();  // refusals are expected by the thousand
    engine::StandardEngine::Install(*made);
    const std::filesystem::path content = PLUGS_CONTENT_DIR;
    std::string error;
    if (!app::GameContent::Load(*made, content, content / "scenes" / "demo.json", error)) {
      std::fprintf(stderr, "scene fuzz: the content does not load: %s\n", error.c_str());
      std::abort();
    }
    return made;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Engine& engine = GameEngine();
  const std::string text = fuzz::Text(data, size);
  engine::SceneLoader loader(engine);
  if (loader.LoadSceneText(text, "fuzz.json")) engine.Frame(0.02);
  engine::SceneLoader(engine).LoadPrefabText(text, "FuzzPrefab", "FuzzPrefab.json");
  return 0;
}
