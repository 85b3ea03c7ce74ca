#include "game/made/TemplateProver.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelModelError.h"
#include "game/solver/LevelSolver.h"

namespace game {

TemplateProver::TemplateProver(engine::Engine* engine, engine::AssetLibrary& library)
    : engine_(engine), library_(library) {}

LevelProof TemplateProver::Prove(const std::string& name, const std::string& text, int margin,
                                 int fewestAtLeast) {
  LevelProof proof;
  engine::SceneLoader loader(engine_, library_);
  const engine::PrefabLoadResult loaded = loader.LoadPrefabText(text, name, name + ".json");
  if (!loaded || !loaded.prefab) {
    proof.problem = "the template was refused: " + loaded.error;
    return proof;
  }
  // The model is a plain copy of what the nodes hold; the tree goes at once, so proving
  // thousands of layouts keeps none of them, and the kept template can be read under the name.
  LevelModel model;
  try {
    model = LevelModel::FromTemplate(*loaded.prefab);
  } catch (const LevelModelError& e) {
    proof.problem = e.what();
  }
  library_.AddPrefab(name, nullptr);
  if (!proof.problem.empty()) return proof;
  const SolverResult result = LevelSolver::Solve(model, kStateBudget);
  if (!result.solvable) {
    proof.problem = !result.refusal.empty() ? result.refusal
                    : result.complete       ? std::string("no sequence of moves wins it")
                                            : std::string("the search gave up");
    return proof;
  }
  proof.won = true;
  proof.fewestMoves = result.fewestMoves;
  if (result.fewestMoves < fewestAtLeast) return proof;
  proof.winningFirstMoves =
      LevelSolver::CountWinningFirstMoves(model, result.fewestMoves + margin, kStateBudget);
  return proof;
}

}  // namespace game
