/*
 * Builds the script as text, move by move in the solver's order, so that replaying it repeats the
 * solution. Each move becomes either a tap or a press, drag and release on node paths below the
 * level's root, and the waits give the game time to finish one step before the next.
 */
#include "tools/levelsolve/SolutionScript.h"

#include <sstream>

namespace levelsolve {

std::string SolutionScript::Write(const game::LevelModel& model, const game::SolverResult& result) {
  const std::string root = "LevelParent/" + model.name + "/";
  std::ostringstream out;
  out << "# Wins " << model.name << " in " << result.fewestMoves << " moves"
      << " (the fewest; written by plugs_levelsolve).\n";
  out << "# The level loads and its plugs settle.\nwait 0.5\n";
  for (const game::SolverMove& move : result.moves) {
    const game::ModelPlug& plug = model.plugs[static_cast<std::size_t>(move.plug)];
    switch (move.kind) {
      case game::SolverMoveKind::Turn:
        out << "# Turn " << plug.name << " a quarter.\n";
        out << "tap " << root << plug.path << "\nwait 0.4\n";
        break;
      case game::SolverMoveKind::Drop: {
        const game::ModelSocket& socket = model.sockets[static_cast<std::size_t>(move.socket)];
        out << "# " << plug.name << " into " << socket.path << ".\n";
        out << "press " << root << plug.path << "\n";
        // The plug is held at the aim for 0.5 before the release, so it is not let go while the
        // drag is still ending.
        out << "drag " << root << socket.aimPath << " 0.4\nwait 0.5\nrelease\nwait 0.4\n";
        break;
      }
      case game::SolverMoveKind::SendHome:
        out << "# " << plug.name << " let go away from the sockets: it goes home.\n";
        out << "press " << root << plug.path << "\n";
        out << "drag " << root << plug.homeDropPath << " 0.4\nwait 0.5\nrelease\nwait 0.6\n";
        break;
    }
  }
  out << "# The win sequence plays and the success panel shows.\nwait 3.5\ndump\n";
  return out.str();
}

}  // namespace levelsolve
