/*
 * Looks up the next move for the level in play and shows it as a pointing hand and a line of text,
 * or shows a line saying that no win is left. Find changes nothing on screen; its answer is handed
 * to Show, which checks that it still fits the level in play. Show and ShowNoWin both begin with
 * Hide, then record the level and its plugs. Update compares against that record each frame and
 * takes the hint down once play stops, the level changes or a plug is pressed.
 */
#include "game/ui/LevelHint.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/guide/GuideHand.h"
#include "game/guide/GuideManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugCtrl.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelModelError.h"
#include "game/solver/LevelSolver.h"

namespace game {

namespace {

// Null when there is no level manager or it holds no level, so callers test the result.
LevelMessage* LevelInPlay() {
  LevelManager* levels = LevelManager::Instance();
  return levels ? levels->levelMessage.Get() : nullptr;
}

GuideHand* Hand() {
  GuideManager* guide = GuideManager::Instance();
  return guide ? guide->guidHand.Get() : nullptr;
}

// Each hint is one whole sentence per case, so every language words it its own way: the
// thing to move (a plug or a power strip), the taps (once or {n} times), then where to.
constexpr const char* kHints[2][3][3] = {
    {{"", "Drag this plug where the hand points", "Pull this plug out where the hand points"},
     {"Tap this plug once", "Tap this plug once, then drag it where the hand points",
      "Tap this plug once, then pull it out where the hand points"},
     {"Tap this plug {n} times", "Tap this plug {n} times, then drag it where the hand points",
      "Tap this plug {n} times, then pull it out where the hand points"}},
    {{"", "Drag this power strip where the hand points",
      "Pull this power strip out where the hand points"},
     {"Tap this power strip once", "Tap this power strip once, then drag it where the hand points",
      "Tap this power strip once, then pull it out where the hand points"},
     {"Tap this power strip {n} times",
      "Tap this power strip {n} times, then drag it where the hand points",
      "Tap this power strip {n} times, then pull it out where the hand points"}}};

}  // namespace

std::string LevelHint::TextFor(const SolverHint& hint, PlugType plugType) {
  // A strip carries its own sockets and what is plugged into them: the player
  // has to know it is the strip that moves, not one of the plugs on it.
  const int what = plugType == PlugType::PowerStrip ? 1 : 0;
  // Picks the wording for no tap, one tap or several: 3 turns use the last row, with 3 filled in
  // for {n}.
  const int taps = hint.turns <= 0 ? 0 : hint.turns == 1 ? 1 : 2;
  const bool drag = hint.socket >= 0 || hint.sendHome;
  // A hint without taps always moves the plug somewhere.
  const int where = hint.sendHome ? 2 : drag || taps == 0 ? 1 : 0;
  // A power strip with 2 turns and a socket picks [1][2][1], the sentence that taps twice and then
  // drags. The blank sentence at [..][0][0] is not reached, since no taps forces a drag or a pull.
  return engine::TextFormat::Fill(kHints[what][taps][where], {{"n", std::to_string(hint.turns)}});
}

void LevelHint::Awake() {
  SetLine({});
}

void LevelHint::OnDisable() {
  // The hand belongs to the guide rather than to this component, so it has to be put away
  // explicitly.
  Hide();
}

void LevelHint::Update() {
  if (!showingMove_ && !showingNoWin_) return;
  bool done = GameManager::gameState != GameState::Playing || LevelInPlay() != shownFor_.Get();
  for (const auto& plug : watched_)
    if (const PlugCtrl* p = plug.Get(); p && p->mouseDown) done = true;
  // Hiding waits until the loop is over because Hide clears the list the loop walks.
  if (done) Hide();
}

LevelHint::Answer LevelHint::Find() const {
  Answer answer;
  LevelMessage* level = LevelInPlay();
  if (!level) return answer;
  answer.level = level;
  LevelModel model;
  try {
    model = LevelModel::FromLiveLevel(*level);
  } catch (const LevelModelError& e) {
    engine::Log::Error(std::string("LevelHint: the level in play cannot be read for a hint (") +
                       e.what() + "); no hint was shown and nothing was charged");
    return answer;
  }
  answer.hint = LevelSolver::Hint(model);
  // The solver ignores the move limit, so it is applied here: 5 moves needed with 4 left is no
  // win, while 5 with 5 left still is one.
  const bool outOfMoves = model.hasLimit && answer.hint.movesToWin > model.movesLeft;
  if (!answer.hint.found || outOfMoves) {
    answer.lookup = Lookup::NoWin;
    return answer;
  }
  const engine::Node& root = level->GetNode();
  const ModelPlug& plug = model.plugs[static_cast<std::size_t>(answer.hint.plug)];
  engine::Node* plugNode = root.Find(plug.path);
  if (!plugNode) return answer;
  answer.plug = plugNode->GetComponent<PlugCtrl>();
  answer.plugPath = plug.path;
  answer.from = plugNode->Position();
  // Starts at the plug itself, so a hint made of taps alone points where the plug lies.
  answer.to = answer.from;
  if (answer.hint.socket >= 0) {
    answer.targetPath = model.sockets[static_cast<std::size_t>(answer.hint.socket)].path;
    if (const engine::Node* socket = root.Find(answer.targetPath)) answer.to = socket->Position();
  } else if (answer.hint.sendHome) {
    // Without a drop node the hand points at the plug's home position, and "home" is then a word
    // for the log, not a path.
    const engine::Node* drop = plug.homeDropPath.empty() ? nullptr : root.Find(plug.homeDropPath);
    answer.targetPath = drop ? plug.homeDropPath : std::string("home");
    answer.to = drop ? drop->Position() : plug.home;
  }
  answer.text = TextFor(answer.hint, plug.plugType);
  // Set last, so an early return above cannot pass for a found move.
  answer.lookup = Lookup::Found;
  return answer;
}

void LevelHint::Show(const Answer& answer) {
  // Time may have passed since Find, so an answer for another level, or one that arrives after
  // play has stopped, is dropped.
  if (answer.lookup != Lookup::Found || !answer.level || answer.level.Get() != LevelInPlay() ||
      GameManager::gameState != GameState::Playing)
    return;
  // Must come before the fields below are filled, as it clears them. It also resets shown_, so
  // `answer` must not refer to that member.
  Hide();
  shownFor_ = answer.level;
  Watch(*answer.level);
  if (GuideHand* hand = Hand()) {
    hand->GetNode().SetActive(true);
    GuideHand::isSet = true;
    hand->PointFromTo(answer.from, answer.to);
    placedHand_ = true;
  }
  SetLine(answer.text);
  // Names what the hand shows, so a played session can be checked against the solver.
  engine::Log::Info("LevelHint: " + answer.plugPath + ", " + std::to_string(answer.hint.turns) +
                    " taps" + (answer.targetPath.empty() ? "" : ", then to " + answer.targetPath) +
                    "; " + std::to_string(answer.hint.movesToWin) + " moves to the win");
  shown_ = answer;
  showingMove_ = true;
}

void LevelHint::ShowNoWin() {
  LevelMessage* level = LevelInPlay();
  if (!level) return;
  Hide();
  shownFor_ = level;
  Watch(*level);
  SetLine(noWinText);
  showingNoWin_ = true;
}

void LevelHint::AfterUndo() {
  // Find runs a whole search, so it is skipped unless the no-win line is up. The line stays when
  // the level still has no win or cannot be read.
  if (!showingNoWin_) return;
  // The line would now send the player to restart a level that can still be won.
  if (Find().lookup == Lookup::Found) Hide();
}

void LevelHint::Hide() {
  // Hide also runs when no hint is up, so the hand is switched off only if Show placed it;
  // otherwise a hand the guide is using would vanish.
  if (placedHand_)
    if (GuideHand* hand = Hand()) hand->GetNode().SetActive(false);
  placedHand_ = false;
  showingMove_ = false;
  showingNoWin_ = false;
  shownFor_ = nullptr;
  shown_ = Answer{};
  watched_.clear();
  SetLine({});
}

// Takes the plugs as they are now; Update reads this list instead of searching the level's nodes
// every frame.
void LevelHint::Watch(const LevelMessage& level) {
  watched_.clear();
  for (PlugCtrl* plug : level.GetNode().GetComponentsInChildren<PlugCtrl>(true))
    watched_.emplace_back(plug);
}

// Text and visibility change together: an empty line hides the label. Without a label nothing
// happens, and the hand still works alone.
void LevelHint::SetLine(const std::string& text) {
  engine::Text* label = hintText.Get();
  if (!label) return;
  label->text = text;
  label->GetNode().SetActive(!text.empty());
}

}  // namespace game
