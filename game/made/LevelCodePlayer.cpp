/*
 * Turns a level code into a running level in stages: read, make and prove, find or load the
 * template, then hand it to LevelManager. Each stage that fails fills problem and returns before
 * the level in play is touched.
 */
#include "game/made/LevelCodePlayer.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMaker.h"
#include "game/levels/LevelManager.h"
#include "game/made/TemplateProver.h"

namespace game {

bool LevelCodePlayer::Play(engine::Engine& engine, const std::string& code, std::string& problem) {
  LevelCodeReading reading;
  return Play(engine, code, problem, reading);
}

bool LevelCodePlayer::Play(engine::Engine& engine, const std::string& code, std::string& problem,
                           LevelCodeReading& reading) {
  // Assigned before any return, so a caller such as LevelCodeBox can choose its message from the
  // reading even on failure.
  reading = LevelCode::Read(code, LevelMaker::kVersion);
  if (!reading.value) {
    problem = reading.problem;
    return false;
  }
  LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    problem = "the scene has no LevelManager to play the level in";
    return false;
  }
  engine::AssetLibrary& library = engine.Service<engine::AssetLibrary>();
  TemplateProver prover(&engine, library);
  const MadeLevel made = LevelMaker::Make(reading.value->seed, reading.value->difficulty, prover);
  if (!made.made) {
    problem = made.problem;
    return false;
  }
  // The prover read the level without its limit; the kept template has it. A code played
  // before in this run has its template in the library already.
  engine::Node* prefab = library.FindPrefab(made.name);
  // Looked up by the made level's name, so replaying a code makes the level again but does not
  // load a second template.
  if (!prefab) {
    engine::SceneLoader loader(&engine, library);
    const engine::PrefabLoadResult loaded =
        loader.LoadPrefabText(made.templateText, made.name, made.name + ".json");
    if (!loaded || !loaded.prefab) {
      problem = loaded.error;
      return false;
    }
    prefab = loaded.prefab;
  }
  // Passes on the maker's code, not the text the player typed.
  levels->LoadMadeLevel(*prefab, made.code);
  return true;
}

}  // namespace game
