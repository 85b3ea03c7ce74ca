#pragma once
// The hint on the HUD, an assist: it asks the solver for the next move of an
// optimal solution from the level as it stands and shows it with the guide
// hand, which drags from the plug to the socket it goes to (or to where it is
// let go to go home), and a short line naming what to move (a plug or a whole
// power strip) and how many taps turn it first. A position from which no win is
// left within the moves remaining gets a line saying so instead; an undo that
// brings a win back in reach takes that line away. What it shows stays until
// the player next presses a plug, the level is decided or another level is
// loaded. The HUD decides when a hint is paid for (LevelHint only looks and
// shows), so a look that finds nothing costs nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/PlugType.h"
#include "game/solver/SolverHint.h"

namespace engine {
class Text;
}

namespace game {

class LevelMessage;
class PlugCtrl;

class LevelHint : public engine::Component {
  COMPONENT_TYPE(LevelHint)

 public:
  /// What a look at the level found.
  enum class Lookup { Found, NoWin, NoLevel };

  /// One look at the level: the move to show and where the hand goes.
  struct Answer {
    Lookup lookup = Lookup::NoLevel;
    SolverHint hint;
    /// The level looked at; the answer is shown only while it is still in play.
    engine::Ref<LevelMessage> level;
    /// The plug to move, and the world points the hand presses and drags to.
    engine::Ref<PlugCtrl> plug;
    engine::Vec3 from{0.0f};
    engine::Vec3 to{0.0f};
    /// The line shown with the hand.
    std::string text;
    /// Where the plug and its target are below the level's root, for the log.
    std::string plugPath;
    std::string targetPath;
  };

  /// The label for the hint's line; its node is shown while a line shows.
  engine::Ref<engine::Text> hintText;
  /// The line when no win is left from the position.
  std::string noWinText = "No win left from here: undo or restart";

  /// Hides the line at creation.
  void Awake() override;
  /// Hides what shows once the player presses a plug, the level ends or another loads.
  void Update() override;
  /// Nothing stays on screen while the HUD is away.
  void OnDisable() override;

  /// Reads the level in play and asks the solver for its next optimal move.
  Answer Find() const;
  /// Shows a found move: the hand from the plug to its target and the line.
  void Show(const Answer& answer);
  /// Shows that no win is left from here.
  void ShowNoWin();
  /// After an undo: takes the line saying no win is left away once a win is back in reach.
  void AfterUndo();
  /// Hides the hand (when the hint placed it) and the line.
  void Hide();
  /// Whether a found move is on screen (a further press needs no new payment).
  bool IsShowing() const { return showingMove_; }
  /// The move on screen (meaningful while IsShowing).
  const Answer& Shown() const { return shown_; }
  /// Whether the line saying no win is left is on screen.
  bool IsShowingNoWin() const { return showingNoWin_; }

  /// The line for a move: what to move, the taps it takes first and whether a drag follows.
  static std::string TextFor(const SolverHint& hint, PlugType plugType = PlugType::Normal);

 private:
  void SetLine(const std::string& text);
  void Watch(const LevelMessage& level);

  bool showingMove_ = false;
  bool showingNoWin_ = false;
  bool placedHand_ = false;
  engine::Ref<LevelMessage> shownFor_;
  Answer shown_;
  /// The level's plugs while something shows, watched for the next press.
  std::vector<engine::Ref<PlugCtrl>> watched_;
};

}  // namespace game
