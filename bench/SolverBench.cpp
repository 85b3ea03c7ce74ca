// The level solver on the largest shipped level (most plugs, then most sockets):
// a whole solve from the start, the next-move query a hint makes from the
// middle of an optimal game, and the whole look the hint button takes: the
// level in play read back as a model, then the query, with the level brought
// to its middle by pointer as a player would.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/standard/StandardEngine.h"
#include "game/GameComponents.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugCtrl.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"

namespace {

// The largest level of every list the level manager holds, read once.
const std::optional<game::LevelModel>& LargestLevel() {
  static const std::optional<game::LevelModel> largest = [] {
    std::optional<game::LevelModel> best;
    engine::Engine e;
    engine::StandardEngine::Install(e);
    e.log.SetEnabled(false);
    const std::filesystem::path content(PLUGS_CONTENT_DIR);
    std::string error;
    if (!app::GameContent::Load(e, content, content / "scenes" / "main.json", error)) return best;
    game::LevelManager* levels = game::LevelManager::Instance();
    if (!levels) return best;
    for (const auto* list : {&levels->levels, &levels->challengeEasyLevelRes,
                             &levels->challengeHardLevelRes, &levels->bossLevelRes})
      for (const auto& level : *list) {
        const engine::Node* prefab = level.Get();
        if (!prefab) continue;
        game::LevelModel model = game::LevelModel::FromTemplate(*prefab);
        if (!best || model.plugs.size() > best->plugs.size() ||
            (model.plugs.size() == best->plugs.size() &&
             model.sockets.size() > best->sockets.size()))
          best = std::move(model);
      }
    return best;
  }();
  return largest;
}

// Goal: at most 100 ms for the largest level.
void BM_SolveLargestLevel(benchmark::State& state) {
  const auto& model = LargestLevel();
  if (!model) {
    state.SkipWithError("the game content did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelSolver::Solve(*model));
  state.SetLabel(model->name);
}
BENCHMARK(BM_SolveLargestLevel)->Unit(benchmark::kMillisecond);

// Goal: at most 5 ms for a hint halfway through an optimal game of the largest level.
void BM_HintFromMidLevel(benchmark::State& state) {
  const auto& model = LargestLevel();
  if (!model) {
    state.SkipWithError("the game content did not load");
    return;
  }
  const game::SolverResult full = game::LevelSolver::Solve(*model);
  game::LevelModel middle = *model;
  for (std::size_t i = 0; i < full.moves.size() / 2; ++i)
    middle = game::LevelSolver::Apply(middle, full.moves[i]);
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelSolver::Hint(middle));
  state.SetLabel(model->name);
}
BENCHMARK(BM_HintFromMidLevel)->Unit(benchmark::kMillisecond);

// The largest level put in play under a camera looking straight down, and played by
// pointer along an optimal solution up to its middle.
class MidLevelInPlay {
 public:
  explicit MidLevelInPlay(const std::string& name) {
    engine::StandardEngine::Install(engine_);
    engine_.log.SetEnabled(false);
    game::RegisterGameComponents();
    auto& library = engine_.Service<engine::AssetLibrary>();
    library.AddPrefabFolder("levels");
    if (!library.LoadContent(PLUGS_CONTENT_DIR).Ok()) return;
    const engine::Node* prefab = library.FindPrefab(name);
    if (!prefab) return;
    game::GameManager::gameState = game::GameState::Playing;
    engine::Node* eye = engine_.GetScene().CreateRoot("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 30, 0});
    eye->SetEulerAngles({90, 0, 0});
    camera_ = eye->AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 14.0f;
    engine::Node* level = engine_.Instantiate(*prefab, engine_.GetScene().CreateRoot("Parent"));
    Seconds(0.6f);
    message_ = level->GetComponent<game::LevelMessage>();
    if (!message_) return;
    const game::LevelModel start = game::LevelModel::FromLiveLevel(*message_);
    const game::SolverResult full = game::LevelSolver::Solve(start);
    for (std::size_t i = 0; i < full.moves.size() / 2; ++i) Play(start, full.moves[i]);
  }
  ~MidLevelInPlay() { game::GameManager::gameState = game::GameState::Ready; }

  game::LevelMessage* Level() const { return message_; }

 private:
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) engine_.Frame(0.02);
  }
  void PointAt(const engine::Vec3& world) {
    const engine::Vec3 screen = camera_->WorldToScreenPoint(world);
    engine_.input.SetPointerPosition({screen.x, screen.y});
  }
  void Play(const game::LevelModel& model, const game::SolverMove& move) {
    engine::Node& root = message_->GetNode();
    const game::ModelPlug& plug = model.plugs[static_cast<std::size_t>(move.plug)];
    engine::Node* plugNode = root.Find(plug.path);
    if (!plugNode) return;
    PointAt(plugNode->Position());
    engine_.input.SetMouseButtonState(0, true);
    Seconds(0.02f);
    if (move.kind == game::SolverMoveKind::Drop) {
      const engine::Node* socket =
          root.Find(model.sockets[static_cast<std::size_t>(move.socket)].path);
      if (socket) PointAt(socket->Position() - engine::Vec3(0.0f, 0.0f, model.holdOffsetZ));
      Seconds(1.5f);
    } else if (move.kind == game::SolverMoveKind::SendHome) {
      if (const engine::Node* drop = root.Find(plug.homeDropPath)) PointAt(drop->Position());
      Seconds(1.5f);
    } else {
      Seconds(0.1f);
    }
    engine_.input.SetMouseButtonState(0, false);
    Seconds(1.0f);
  }

  engine::Engine engine_;
  engine::Camera* camera_ = nullptr;
  game::LevelMessage* message_ = nullptr;
};

// Goal: at most 5 ms for the look a hint press takes on the largest level in play at
// its middle: the live level read as a model, then the next optimal move.
void BM_HintFromMidLevelInPlay(benchmark::State& state) {
  const auto& largest = LargestLevel();
  if (!largest) {
    state.SkipWithError("the game content did not load");
    return;
  }
  MidLevelInPlay live(largest->name);
  if (!live.Level()) {
    state.SkipWithError("the largest level could not be put in play");
    return;
  }
  int movesToWin = 0;
  for (auto _ : state) {
    const game::LevelModel model = game::LevelModel::FromLiveLevel(*live.Level());
    const game::SolverHint hint = game::LevelSolver::Hint(model);
    movesToWin = hint.movesToWin;
    benchmark::DoNotOptimize(hint);
  }
  state.counters["movesToWin"] = movesToWin;
  state.SetLabel(largest->name);
}
BENCHMARK(BM_HintFromMidLevelInPlay)->Unit(benchmark::kMillisecond);

}  // namespace
