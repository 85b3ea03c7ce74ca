#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "game/GameComponents.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/Equipment.h"
#include "game/plug/PlugTestScene.h"
#include "game/rules/PuzzleRules.h"
#include "game/solver/LevelModel.h"

// Model-based: every shipped level played by pointer with random moves (taps,
// drops into sockets, drops that send a plug home, and now and then an undo),
// the moves drawn from what the puzzle's rules allow. After every move the
// level in play must stand where the rules say: each plug in the socket (or
// off) and at the turn they give, each socket taken exactly by its plug, each
// device powered exactly when its plug is. So the live level and the rules
// layer cannot drift apart.

namespace {

using engine::Node;
using engine::Vec3;
using game::PuzzleMove;
using game::PuzzleMoveKind;
using game::PuzzlePosition;

std::filesystem::path ContentDir() {
  return std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
}

// Every level template the level manager can hold: normal, challenge and boss levels.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    for (const std::string list : {"Level", "ChallengeEasy", "ChallengeHard", "Boss"})
      if (name.size() == list.size() + 2 && name.rfind(list, 0) == 0 &&
          std::isdigit(static_cast<unsigned char>(name[list.size()])) &&
          std::isdigit(static_cast<unsigned char>(name[list.size() + 1])))
        names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::uint32_t SeedOf(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

class LiveLevelAgreesWithRules : public plugtest::PlugTestScene,
                                 public ::testing::WithParamInterface<std::string> {
 protected:
  static constexpr int kMoves = 7;

  LiveLevelAgreesWithRules() {
    game::RegisterGameComponents();
    auto& library = engine.Service<engine::AssetLibrary>();
    library.AddPrefabFolder("levels");
    contentLoaded = library.LoadContent(ContentDir()).Ok();
    levels = engine.GetScene().CreateRoot("Managers")->AddComponent<game::LevelManager>();
  }

  game::LevelMessage* Load(const std::string& name) {
    const Node* prefab = engine.Service<engine::AssetLibrary>().FindPrefab(name);
    if (!prefab) return nullptr;
    Node* played = engine.Instantiate(*prefab, engine.GetScene().CreateRoot("LevelParent"));
    Seconds(0.6f);
    auto* loaded = played->GetComponent<game::LevelMessage>();
    levels->currentLevel = played;
    levels->levelMessage = loaded;
    levels->levelNum = 5;
    root = played;
    return loaded;
  }

  /// Plays `move` by pointer as a player would and lets the plugs settle.
  void PlayMove(const game::LevelModel& model, const PuzzleMove& move) {
    Node* plug = root->Find(model.plugs[static_cast<std::size_t>(move.plug)].path);
    ASSERT_NE(plug, nullptr);
    if (move.kind == PuzzleMoveKind::Turn) {
      Tap(plug);
      Seconds(0.6f);
      return;
    }
    const std::string& target = move.kind == PuzzleMoveKind::Drop
                                    ? model.sockets[static_cast<std::size_t>(move.socket)].aimPath
                                    : model.plugs[static_cast<std::size_t>(move.plug)].homeDropPath;
    const Node* aim = root->Find(target);
    ASSERT_NE(aim, nullptr) << target;
    Press(plug);
    engine.input.SetPointerPosition(ScreenOf(aim->Position()));
    Seconds(1.5f);
    Release();
    Seconds(1.0f);
  }

  /// The level in play against the position the rules give, plug by plug and socket by socket.
  void ExpectAt(const game::PuzzleRules& rules, const game::LevelModel& model,
                const PuzzlePosition& expected, const std::string& after) {
    SCOPED_TRACE(after);
    const game::LevelModel live = game::LevelModel::FromLiveLevel(*message);
    for (int p = 0; p < rules.Plugs(); ++p) {
      const auto at = static_cast<std::size_t>(p);
      SCOPED_TRACE(model.plugs[at].path);
      EXPECT_EQ(live.location[at], expected.location[at]);
      EXPECT_EQ(live.turn[at], expected.turn[at]);
      const auto* ctrl = root->Find(model.plugs[at].path)->GetComponent<game::PlugCtrl>();
      const bool on = expected.location[at] >= 0;
      EXPECT_EQ(ctrl->plugState == game::PlugState::On, on);
      if (const game::Equipment* device = ctrl->equipment.Get()) {
        EXPECT_EQ(device->plugState == game::PlugState::On, on);
      }
    }
    for (int s = 0; s < rules.Sockets(); ++s) {
      const auto at = static_cast<std::size_t>(s);
      const auto* socket = root->Find(model.sockets[at].path)->GetComponent<game::PlugSocket>();
      EXPECT_EQ(socket->plugState == game::PlugState::On, expected.occupant[at] >= 0)
          << model.sockets[at].path;
    }
  }

  bool contentLoaded = false;
  game::LevelManager* levels = nullptr;
  game::LevelMessage* message = nullptr;
  Node* root = nullptr;
};

std::string Describe(const game::LevelModel& model, const PuzzleMove& move) {
  const std::string& plug = model.plugs[static_cast<std::size_t>(move.plug)].path;
  switch (move.kind) {
    case PuzzleMoveKind::Turn:
      return "tap " + plug;
    case PuzzleMoveKind::Drop:
      return "drop " + plug + " on " + model.sockets[static_cast<std::size_t>(move.socket)].path;
    case PuzzleMoveKind::SendHome:
      return "send " + plug + " home";
  }
  return {};
}

TEST_P(LiveLevelAgreesWithRules, AfterEveryRandomMoveAndUndo) {
  ASSERT_TRUE(contentLoaded);
  message = Load(GetParam());
  ASSERT_NE(message, nullptr);
  message->levelData.step = 1000;  // room for every move drawn
  const game::LevelModel model = game::LevelModel::FromLiveLevel(*message);
  const game::PuzzleRules rules(model.Puzzle());
  std::vector<PuzzlePosition> history{rules.Start(model.location, model.turn)};
  ExpectAt(rules, model, history.back(), "the start");

  std::mt19937 random(SeedOf(GetParam()));
  std::string played;
  for (int step = 0; step < kMoves && !rules.IsWon(history.back()); ++step) {
    std::vector<std::pair<PuzzleMove, PuzzlePosition>> moves;
    rules.ForEachMove(history.back(), [&](const PuzzleMove& move, const PuzzlePosition& next) {
      moves.emplace_back(move, next);
    });
    // Now and then, and always where the rules leave no move, the last move is undone.
    if (history.size() > 1 && (moves.empty() || random() % 4 == 0)) {
      message->CancelMove();
      Seconds(0.6f);
      history.pop_back();
      played += "; undo";
      ExpectAt(rules, model, history.back(), played);
      continue;
    }
    if (moves.empty()) break;
    const auto& [move, next] = moves[random() % moves.size()];
    const std::optional<PuzzlePosition> after = rules.After(history.back(), move);
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(rules.Same(*after, next));
    PlayMove(model, move);
    history.push_back(next);
    played += "; " + Describe(model, move);
    ExpectAt(rules, model, history.back(), played);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LiveLevelAgreesWithRules,
                         ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& c) { return c.param; });

}  // namespace
