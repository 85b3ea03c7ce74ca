#pragma once
// Proves generated levels with the game's own parts: the template is read by
// the engine's strict prefab loader into the asset library, modelled from
// those nodes (LevelModel::FromTemplate) and searched by the level solver, so
// a kept level is one the game itself can load and win. The search gets a
// smaller budget than the shipped levels' check: a layout that needs more is
// dropped for the next one rather than waited for.

#include <cstddef>
#include <string>

#include "game/levelmaker/LevelProver.h"

namespace engine {
class AssetLibrary;
class Engine;
}  // namespace engine

namespace game {

class TemplateProver : public LevelProver {
 public:
  /// Positions one proof may look at.
  static constexpr std::size_t kStateBudget = 300'000;

  /// A prover reading templates with `library`'s component types (and `engine`, may be null).
  TemplateProver(engine::Engine* engine, engine::AssetLibrary& library);

  /// Loads the template as the prefab `name` (its root's name), models it, lets the tree go
  /// and solves the model.
  LevelProof Prove(const std::string& name, const std::string& text, int margin,
                   int fewestAtLeast) override;

 private:
  engine::Engine* engine_;
  engine::AssetLibrary& library_;
};

}  // namespace game
