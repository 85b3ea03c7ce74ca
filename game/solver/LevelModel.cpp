/*
 * Turns the node tree of a puzzle level into plain tables of plugs, sockets and boxes, and answers
 * questions about them. One pass reads the fixed sockets, then the plugs with the sockets they
 * carry, then the props, and last derives what needs all of these: blocked sockets, home sockets
 * and home drops. The tables refer to one another by index, so entries must keep their order once
 * read. A tree that lacks a required node ends the read with an exception. Questions about fit,
 * reach and overlap go to the rules layer, with vectors converted on the way in and out.
 */
#include "game/solver/LevelModel.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/NameCode.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/Equipment.h"
#include "game/plug/PlugCollision.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugPin.h"
#include "game/plug/PlugSocket.h"
#include "game/rules/FitRule.h"
#include "game/solver/LevelModelError.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

constexpr std::size_t kMostPlugs = LevelModel::kMostPlugs;
constexpr std::size_t kMostSockets = LevelModel::kMostSockets;
// A child of PropParent is read as a blocker or a raised box by its layer number alone; children
// on other layers are ignored.
constexpr int kLayerBlocker = 8;
constexpr int kLayerRaised = 9;

// Climbs from the node and puts each parent's name in front, stopping before the root: Pin under
// PlugA under the root gives "PlugA/Pin".
std::string RelativePath(const Node& node, const Node& root) {
  std::string path = node.Name();
  for (const Node* up = node.Parent(); up && up != &root; up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

bool Overlap(const ModelBox& a, const ModelBox& b) {
  return PuzzleLevel::Overlap(
      {{a.center.x, a.center.y, a.center.z}, {a.size.x, a.size.y, a.size.z}},
      {{b.center.x, b.center.y, b.center.z}, {b.size.x, b.size.y, b.size.z}});
}

ModelBox Moved(const ModelBox& box, const Vec3& by) {
  return {box.center + by, box.size};
}

// A collider's box in the world, for nodes turned by whole quarters.
ModelBox WorldBox(const engine::BoxCollider& collider) {
  const Node& node = collider.GetNode();
  // Turning a size as if it were a direction swaps x and z on a quarter turn and may make them
  // negative, hence the abs below: (2, 1, 3) becomes (3, 1, 2). Any other angle would give a wrong
  // box.
  const Vec3 size = node.TransformDirection(collider.size * node.LossyScale());
  return {node.TransformPoint(collider.center),
          {std::abs(size.x), std::abs(size.y), std::abs(size.z)}};
}

// A collider's box relative to the origin of `frame`, which is only moved, never turned, here.
ModelBox BoxFrom(const engine::BoxCollider& collider, const Node& frame) {
  ModelBox box = WorldBox(collider);
  box.center -= frame.Position();
  return box;
}

int Quarters(float degrees) {
  // Rounds to the nearest quarter and wraps it into 0 to 3. The extra + 4 is needed because %
  // keeps the sign: -90 gives -1, then 3; 450 gives 5, then 1.
  const int q = static_cast<int>(std::lround(degrees / 90.0f));
  return ((q % 4) + 4) % 4;
}

// "Socket3" gives 3. A name without the prefix, or without digits right after it, gives 0.
int SocketNumber(const std::string& name) {
  const std::string prefix = "Socket";
  if (name.rfind(prefix, 0) != 0) return 0;
  return std::atoi(name.c_str() + prefix.size());
}

// Reads one level, once: Read moves the finished model out. It keeps only a reference to the root,
// which must outlive it. `live` chooses whether plug state comes from the running components or
// from where the nodes stand.
class Reader {
 public:
  Reader(const Node& root, bool live) : root_(root), live_(live) {}

  LevelModel Read() {
    model_.name = root_.Name();
    if (const auto* message = root_.GetComponent<LevelMessage>()) {
      model_.hasLimit = message->levelData.levelLimit == LevelLimit::Step;
      model_.movesLeft = model_.hasLimit ? message->levelData.step : 0;
    } else {
      Fail(root_, "a LevelMessage on the level's root");
    }
    // The order matters. Fixed sockets take the first indices, carried ones follow with their
    // plugs, and FindHomes needs the boxes and blockers gathered by all three steps before it.
    ReadFixedSockets();
    ReadPlugs();
    ReadProps();
    FindHomes();
    return std::move(model_);
  }

 private:
  // Marked noreturn because callers go on to use the pointer they have just tested, with no return
  // of their own.
  [[noreturn]] void Fail(const Node& where, const std::string& expected) const {
    throw LevelModelError("level " + root_.Name() + ": node \"" + RelativePath(where, root_) +
                          "\": expected " + expected +
                          "; the solver reads levels as the level generator writes them");
  }

  const Node& Child(const std::string& name) const {
    const Node* node = root_.FindChild(name);
    if (!node) Fail(root_, "a child \"" + name + "\"");
    return *node;
  }

  // The socket's own reference to its hole wins; the child is looked up by name only when that
  // reference is unset.
  const Node& HoleOf(const PlugSocket& socket) const {
    const Node* hole = socket.hole.Get();
    if (!hole) hole = socket.GetNode().FindChild(NameCode::ObjHole);
    if (!hole) Fail(socket.GetNode(), "a child \"Hole\" giving the hole's direction");
    return *hole;
  }

  void AddSocket(ModelSocket socket, const PlugSocket* component) {
    if (model_.sockets.size() >= kMostSockets)
      Fail(component->GetNode(), "at most " + std::to_string(kMostSockets) + " sockets");
    // Both lists grow together, so an index into the model's sockets also finds the component. The
    // search for plugged pins relies on this.
    model_.sockets.push_back(std::move(socket));
    socketComponents_.push_back(component);
  }

  void ReadFixedSockets() {
    const Node& manager = Child("PlugSocketManager");
    for (const PlugSocket* socket : manager.GetComponentsInChildren<PlugSocket>(true)) {
      const Node& node = socket->GetNode();
      ModelSocket entry;
      entry.path = RelativePath(node, root_);
      entry.holeType = socket->holeType;
      // A fixed socket's direction is taken in the world; a carried socket's is taken relative to
      // its plug, because that plug can turn.
      entry.holeQuarter = LevelModel::QuarterOf(HoleOf(*socket).Forward());
      entry.position = node.Position();
      const Node* strip = node.Parent();
      // Socket2 under a parent named StripA looks for "Aims/StripA-2". Without such a node aimPath
      // stays empty, which Puzzle() passes on as having no aim.
      const std::string aim = "Aims/" + (strip ? strip->Name() : std::string()) + "-" +
                              std::to_string(SocketNumber(node.Name()));
      if (root_.Find(aim)) entry.aimPath = aim;
      if (const auto* box = node.GetComponent<engine::BoxCollider>()) {
        // One box, relative to the socket's position, serves the whole level. Each socket with a
        // collider overwrites it, so the last one read counts.
        model_.socketBox = WorldBox(*box);
        model_.socketBox.center -= node.Position();
      }
      AddSocket(std::move(entry), socket);
    }
  }

  void ReadPlugs() {
    const Node& manager = Child("PlugManager");
    for (PlugCtrl* plug : manager.GetComponentsInChildren<PlugCtrl>(true)) {
      if (model_.plugs.size() >= kMostPlugs)
        Fail(plug->GetNode(), "at most " + std::to_string(kMostPlugs) + " plugs");
      const Node& node = plug->GetNode();
      // The index this plug will have once it is pushed below. Its own sockets store it as their
      // owner, so nothing may be added to the plugs in between.
      const int index = static_cast<int>(model_.plugs.size());
      ModelPlug entry;
      entry.name = node.Name();
      entry.path = RelativePath(node, root_);
      entry.holeType = plug->holeType;
      entry.plugType = plug->plugType;
      const Node* pin = node.FindChild(NameCode::ObjPin);
      if (!pin) Fail(node, "a child \"Pin\" giving the pin's direction");
      // Kept relative to the plug, without its turn. Fits adds the turn to get the direction the
      // pin faces in the world.
      entry.pinQuarter = LevelModel::QuarterOf(node.InverseTransformDirection(pin->Forward()));
      // A live plug may be away from home, so its stored start position is used and its turn comes
      // from turnTarget. In a template the node itself stands at home.
      entry.home = live_ ? plug->initPostion : node.Position();
      const int turn = live_ ? Quarters(plug->turnTarget.y) : LevelModel::QuarterOf(node.Forward());
      if (const Equipment* device = plug->equipment.Get())
        entry.homeDropPath = RelativePath(device->GetNode(), root_);
      // The hold offset, pin box and probe are also kept once per level, taken from the last plug
      // that supplies them.
      model_.holdOffsetZ = plug->offsetZ;
      if (const auto* pinBox = pin->GetComponent<engine::BoxCollider>())
        model_.pinBox = BoxFrom(*pinBox, node);
      if (const auto* probe = node.GetComponentInChildren<PlugCollision>(true))
        if (const auto* box = probe->GetNode().GetComponent<engine::BoxCollider>())
          model_.probe = BoxFrom(*box, node);

      if (plug->plugType == PlugType::PowerStrip) {
        for (const PlugSocket* socket : node.GetComponentsInChildren<PlugSocket>(true)) {
          const Node& socketNode = socket->GetNode();
          ModelSocket own;
          own.path = RelativePath(socketNode, root_);
          // A carried socket takes its hole type from the plug that carries it, not from its own
          // component.
          own.holeType = plug->selfPlugSocketHoleType;
          own.holeQuarter =
              LevelModel::QuarterOf(node.InverseTransformDirection(HoleOf(*socket).Forward()));
          own.owner = index;
          // Position and aim offset are in the carrying plug's own frame, so they stay valid when
          // it moves or turns.
          own.position = node.InverseTransformPoint(socketNode.Position());
          const std::string aim = "Aim-" + std::to_string(SocketNumber(socketNode.Name()));
          if (const Node* aimNode = node.FindChild(aim)) {
            own.aimPath = entry.path + "/" + aim;
            own.aimOffset = node.InverseTransformPoint(aimNode->Position()) - own.position;
          }
          // The size before adding is the index the socket is about to get, so this line must come
          // before AddSocket.
          entry.ownSockets.push_back(static_cast<int>(model_.sockets.size()));
          AddSocket(std::move(own), socket);
        }
      }
      model_.plugs.push_back(std::move(entry));
      model_.turn.push_back(turn);
      // -1 means not plugged in. A live plug that is on gets the index of the socket that is on
      // and holds the same pin.
      model_.location.push_back(-1);
      if (live_ && plug->plugState == PlugState::On) {
        for (std::size_t s = 0; s < socketComponents_.size(); ++s)
          if (socketComponents_[s]->plugState == PlugState::On &&
              socketComponents_[s]->pin.Get() == plug->plugPin.Get())
            model_.location.back() = static_cast<int>(s);
      }
      plugComponents_.push_back(plug);
    }
    // Own sockets come after the plug that carries them was read: their plugged plugs now.
    if (live_) {
      // If plug 0 sits in a socket carried by plug 2, that socket was not yet in the list when
      // plug 0 was read. This second pass fills in only plugs that are on and still at -1.
      for (std::size_t p = 0; p < plugComponents_.size(); ++p) {
        const PlugCtrl* plug = plugComponents_[p];
        if (plug->plugState != PlugState::On || model_.location[p] >= 0) continue;
        for (std::size_t s = 0; s < socketComponents_.size(); ++s)
          if (socketComponents_[s]->plugState == PlugState::On &&
              socketComponents_[s]->pin.Get() == plug->plugPin.Get())
            model_.location[p] = static_cast<int>(s);
      }
    }
  }

  void ReadProps() {
    const Node* props = root_.FindChild("PropParent");
    // Props are optional, unlike the two managers, whose absence throws.
    if (!props) return;
    for (const auto& child : props->Children()) {
      const auto* box = child->GetComponent<engine::BoxCollider>();
      if (!box) continue;
      if (child->Layer() == kLayerBlocker) model_.blockers.push_back(WorldBox(*box));
      if (child->Layer() == kLayerRaised) model_.raised.push_back(WorldBox(*box));
    }
  }

  // Which fixed socket each plug's pin meets at home, and where each can be let go harmlessly.
  void FindHomes() {
    for (std::size_t s = 0; s < model_.sockets.size(); ++s) {
      ModelSocket& socket = model_.sockets[s];
      // Only fixed sockets can be judged ahead of play. A carried socket's position is relative to
      // its plug, so its place in the world depends on where that plug is.
      if (socket.owner < 0) socket.blocked = model_.BlockedAt(socket.position);
    }
    for (ModelPlug& plug : model_.plugs) {
      const ModelBox pin = Moved(model_.pinBox, plug.home);
      for (std::size_t s = 0; s < model_.sockets.size(); ++s) {
        const ModelSocket& socket = model_.sockets[s];
        if (socket.owner >= 0) continue;
        if (Overlap(pin, Moved(model_.socketBox, socket.position))) {
          // The first fixed socket that overlaps the pin wins; with no overlap homeSocket keeps
          // its default.
          plug.homeSocket = static_cast<int>(s);
          break;
        }
      }
      if (plug.homeDropPath.empty()) continue;
      const Node* target = root_.Find(plug.homeDropPath);
      const Vec3 drop =
          (target ? target->Position() : Vec3(0.0f)) + Vec3(0.0f, 0.0f, model_.holdOffsetZ);
      // The pin column reaches every height the held plug glides at: compare the footprint.
      ModelBox footprint = Moved(model_.pinBox, drop);
      footprint.size.y = 1e6f;
      // A fixed socket under the drop point means that letting go there could plug the pin in.
      // Clearing the path makes Puzzle() report that this plug has no home drop.
      for (const ModelSocket& socket : model_.sockets)
        if (socket.owner < 0 && Overlap(footprint, Moved(model_.socketBox, socket.position)))
          plug.homeDropPath.clear();
    }
  }

  const Node& root_;
  bool live_;
  LevelModel model_;
  std::vector<const PlugSocket*> socketComponents_;
  std::vector<const PlugCtrl*> plugComponents_;
};

}  // namespace

// For a level that has not been played: each plug counts as unplugged, at the position and turn
// its node has.
LevelModel LevelModel::FromTemplate(const Node& root) {
  return Reader(root, false).Read();
}

// For a running level: homes and turns come from the plug components, and plugged pins are matched
// to their sockets.
LevelModel LevelModel::FromLiveLevel(LevelMessage& message) {
  return Reader(message.GetNode(), true).Read();
}

namespace {
RulePoint ToRule(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 FromRule(const RulePoint& p) {
  return {p.x, p.y, p.z};
}
RuleBox ToRule(const ModelBox& box) {
  return {ToRule(box.center), ToRule(box.size)};
}
}  // namespace

// Builds a separate copy for the rules, so later changes to the model do not reach it. Plugs and
// sockets keep their order, which keeps owner, homeSocket and ownSockets valid as indices. Names,
// paths, current turns and locations, the move limit and the raised boxes are not passed on.
PuzzleLevel LevelModel::Puzzle() const {
  PuzzleLevel level;
  level.plugs.reserve(plugs.size());
  for (const ModelPlug& p : plugs)
    level.plugs.push_back({p.holeType, p.plugType, p.pinQuarter, p.homeSocket,
                           !p.homeDropPath.empty(), p.ownSockets});
  level.sockets.reserve(sockets.size());
  for (const ModelSocket& s : sockets)
    level.sockets.push_back({s.holeType, s.holeQuarter, s.owner, ToRule(s.position),
                             !s.aimPath.empty(), ToRule(s.aimOffset), s.blocked});
  for (const ModelBox& b : blockers) level.blockers.push_back(ToRule(b));
  level.holdOffsetZ = holdOffsetZ;
  level.snapHeight = snapHeight;
  level.probe = ToRule(probe);
  level.pinBox = ToRule(pinBox);
  level.socketBox = ToRule(socketBox);
  return level;
}

// Both indices must be in range, since the vectors are not checked: a location of -1 must be ruled
// out first. The turn sum is passed on unreduced, so turn 3 with pin quarter 2 arrives as 5.
bool LevelModel::Fits(int plug, int plugTurn, int socket, int holeQuarter) const {
  const ModelPlug& p = plugs[static_cast<std::size_t>(plug)];
  return FitRule::Fits(p.holeType, plugTurn + p.pinQuarter,
                       sockets[static_cast<std::size_t>(socket)].holeType, holeQuarter);
}

Vec3 LevelModel::OwnSocketWorld(int socket, const Vec3& hostWorld, int ownerTurn) const {
  // Each call copies the whole level into rule form. Code that asks many times does better to keep
  // one Puzzle() and ask that; the same goes for AimReaches.
  return FromRule(Puzzle().OwnSocketWorld(socket, ToRule(hostWorld), ownerTurn));
}

// Tests the probe at snapHeight above the socket: with a snapHeight of 0.5, a socket at y 1 is
// tested from y 1.5. It reads only the probe, snapHeight and the blockers, so FindHomes can call
// it while the rest is still being filled in.
bool LevelModel::BlockedAt(const Vec3& socketWorld) const {
  const RuleBox at =
      PuzzleLevel::Moved(ToRule(probe), ToRule(socketWorld + Vec3(0.0f, snapHeight, 0.0f)));
  for (const ModelBox& blocker : blockers)
    if (PuzzleLevel::Overlap(at, ToRule(blocker))) return true;
  return false;
}

bool LevelModel::AimReaches(int socket, int ownerTurn) const {
  return Puzzle().AimReaches(socket, ownerTurn);
}

Vec3 LevelModel::TurnedBy(int quarters, const Vec3& v) {
  return FromRule(FitRule::TurnedBy(quarters, ToRule(v)));
}

int LevelModel::QuarterOf(const Vec3& direction) {
  return FitRule::QuarterOf(ToRule(direction));
}

Vec3 LevelModel::DirectionOf(int quarter) {
  return FromRule(FitRule::DirectionOf(quarter));
}

// Returns the first problem found as a sentence, or an empty string when there is none. The fields
// can be changed after reading, so the limits the reader enforces are tested again here.
std::string LevelModel::SizeProblem() const {
  if (plugs.size() > kMostPlugs)
    return "the level \"" + name + "\" has " + std::to_string(plugs.size()) +
           " plugs; a position holds at most " + std::to_string(kMostPlugs);
  if (sockets.size() > kMostSockets)
    return "the level \"" + name + "\" has " + std::to_string(sockets.size()) +
           " sockets; a position holds at most " + std::to_string(kMostSockets);
  if (location.size() != plugs.size() || turn.size() != plugs.size())
    return "the level \"" + name + "\" gives " + std::to_string(location.size()) + " places and " +
           std::to_string(turn.size()) + " turns for " + std::to_string(plugs.size()) + " plugs";
  // Runs only after the list lengths are known to match. -1 is allowed as unplugged; with 5
  // sockets the valid places are -1 to 4. Turn values are not checked.
  for (std::size_t i = 0; i < location.size(); ++i)
    if (location[i] < -1 || location[i] >= static_cast<int>(sockets.size()))
      return "the level \"" + name + "\" places plug " + std::to_string(i) + " in socket " +
             std::to_string(location[i]) + ", which it does not have";
  return {};
}

}  // namespace game
