/*
 * Turns the JSON text of a level into a LevelSource in one pass that stops at the first mistake by
 * throwing, so a caller gets a whole level or none. A Walker holds the file name and the typed
 * checks, while the Read functions pass down the pointer of the value in hand so that each message
 * can name its place. Keys are checked before values, and optional keys that are absent leave the
 * defaults of the LevelSource structs. Strips must be read before plugs, since a plug's "in" is
 * looked up among the strips already stored.
 */
#include "tools/levelgen/LevelSourceReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace levelgen {
namespace {

using Json = nlohmann::json;

// Walks the parsed file, keeping the pointer of the value being read for messages.
class Walker {
 public:
  Walker(std::string file) : file_(std::move(file)) {}

  // Never returns, so the code after a failed check can use the value without an else branch. An
  // empty pointer stands for the root and is shown as "/".
  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
    throw LevelSourceError(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
  }

  // Also proves that the value is an object, which the lookups by key that follow depend on; call
  // it before them. It does not ask for missing keys, so required ones are tested separately by
  // the callers.
  void OnlyKeys(const Json& object, const std::string& pointer,
                std::initializer_list<const char*> keys) const {
    if (!object.is_object()) Fail(pointer, "expected an object, found " + Shown(object));
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
        std::string known;
        for (const char* k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
        Fail(pointer + "/" + key, "unknown key \"" + key + "\"; known keys: " + known);
      }
    }
  }

  // Cuts long values so that a misplaced list or object does not flood the message: 40 bytes are
  // kept and "..." is added.
  static std::string Shown(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return text;
  }

  double Number(const Json& value, const std::string& pointer) const {
    if (!value.is_number()) Fail(pointer, "expected a number, found " + Shown(value));
    return value.get<double>();
  }

  // Both ends are allowed. A number written as 3.0 is refused because JSON parsing stores it as
  // floating point. The range is compared as long long, so a value too big for int is refused
  // before it is narrowed.
  int Whole(const Json& value, const std::string& pointer, int low, int high) const {
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
      Fail(pointer, "expected a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", found " + Shown(value));
    return value.get<int>();
  }

  int Turn(const Json& value, const std::string& pointer) const {
    const int turn = Whole(value, pointer, 0, 270);
    // The range alone would let 45 through; 45 % 90 leaves 45, so it is refused here. Negative
    // turns and 360 have already failed the range.
    if (turn % 90 != 0)
      Fail(pointer, "expected a turn of 0, 90, 180 or 270 degrees, found " + std::to_string(turn));
    return turn;
  }

  std::string Text(const Json& value, const std::string& pointer) const {
    if (!value.is_string()) Fail(pointer, "expected a text, found " + Shown(value));
    return value.get<std::string>();
  }

  // A slash is kept out because "in" separates the strip's name from the socket number at its
  // first slash, and node paths are joined with slashes too.
  std::string Name(const Json& value, const std::string& pointer) const {
    std::string name = Text(value, pointer);
    if (name.empty() || name.find_first_of("/ ") != std::string::npos)
      Fail(pointer, "expected a node name without spaces or \"/\", found \"" + name + "\"");
    return name;
  }

  std::string HoleType(const Json& value, const std::string& pointer) const {
    std::string type = Text(value, pointer);
    if (type != "Two" && type != "Three" && type != "Four")
      Fail(pointer, "expected a hole type Two, Three or Four, found \"" + type + "\"");
    return type;
  }

  TablePoint Point(const Json& value, const std::string& pointer) const {
    if (!value.is_array() || value.size() != 2)
      Fail(pointer, "expected a table point [x, z], found " + Shown(value));
    // Braces evaluate from left to right, so when both coordinates are wrong the message is about
    // x, at "/0".
    return {Number(value[0], pointer + "/0"), Number(value[1], pointer + "/1")};
  }

 private:
  std::string file_;
};

SocketSource ReadSocket(const Walker& w, const Json& value, const std::string& pointer) {
  // "Three" or "Three@90": the hole layout and its turn relative to the strip.
  const std::string text = w.Text(value, pointer);
  SocketSource socket;
  // For "Three@90" the sign is at index 5, giving the type "Three" and the turn "90". Without a
  // sign, find gives npos and substr takes the whole text as the type, leaving the turn at 0.
  const auto at = text.find('@');
  socket.holeType = w.HoleType(Json(text.substr(0, at)), pointer);
  if (at != std::string::npos) {
    const std::string turn = text.substr(at + 1);
    // Comparing the text itself refuses "Two@", "Two@090" and "Two@90x", and means that stoi below
    // cannot throw.
    if (turn != "0" && turn != "90" && turn != "180" && turn != "270")
      w.Fail(pointer,
             "expected a socket as \"Type\" or \"Type@turn\" with a turn of 0, 90, "
             "180 or 270, found \"" +
                 text + "\"");
    socket.turn = std::stoi(turn);
  }
  return socket;
}

BoxSource ReadBox(const Walker& w, const Json& value, const std::string& pointer) {
  w.OnlyKeys(value, pointer, {"at", "size", "height"});
  BoxSource box;
  if (!value.contains("at")) w.Fail(pointer, "missing key \"at\": where the box stands");
  box.at = w.Point(value["at"], pointer + "/at");
  if (value.contains("size")) {
    // Reuses the point reader for a pair of lengths: [2, 1] is 2 wide along x and 1 deep along z.
    // The sign is checked here because a point may be negative but a size may not.
    const TablePoint size = w.Point(value["size"], pointer + "/size");
    if (size.x <= 0 || size.z <= 0) w.Fail(pointer + "/size", "expected a positive size");
    box.width = size.x;
    box.depth = size.z;
  }
  if (value.contains("height")) {
    // The default height is not checked, only a written one; exactly 3 is accepted and 0 is not.
    box.height = w.Number(value["height"], pointer + "/height");
    if (box.height <= 0 || box.height > 3)
      w.Fail(pointer + "/height", "expected a height above 0 and at most 3");
  }
  return box;
}

DeviceSource ReadDevice(const Walker& w, const Json& value, const std::string& pointer) {
  w.OnlyKeys(value, pointer, {"kind", "at", "turn", "charge"});
  DeviceSource device;
  if (value.contains("kind")) {
    device.kind = w.Text(value["kind"], pointer + "/kind");
    // Static, so the set is built once, on the first device that states its kind. A device without
    // the key stays a "Phone".
    static const std::set<std::string> kinds = {"Phone", "Lamp", "Fan", "Radio", "Kettle"};
    if (!kinds.count(device.kind))
      w.Fail(pointer + "/kind",
             "expected a device kind Phone, Lamp, Fan, Radio or Kettle, "
             "found \"" +
                 device.kind + "\"");
  }
  if (!value.contains("at")) w.Fail(pointer, "missing key \"at\": where the device stands");
  device.at = w.Point(value["at"], pointer + "/at");
  if (value.contains("turn")) device.turn = w.Turn(value["turn"], pointer + "/turn");
  if (value.contains("charge")) {
    device.charge = w.Number(value["charge"], pointer + "/charge");
    // Both 0 and 1 are valid. The key is accepted for every kind, though the builder uses the
    // charge only for phones.
    if (device.charge < 0 || device.charge > 1)
      w.Fail(pointer + "/charge", "expected a charge from 0 to 1");
  }
  return device;
}

}  // namespace

LevelSource LevelSourceReader::Read(const std::string& text, const std::string& name,
                                    const std::string& file) {
  const Walker w(file);
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so this handler has to come first. Both are turned
    // into LevelSourceError, so callers have one type to catch for bad JSON and bad values alike.
    throw LevelSourceError(file + ": " + e.what());
  } catch (const Json::exception& e) {
    // A number past a double ("5e555") is reported as out of range, not as a parse error.
    throw LevelSourceError(file + ": " + e.what() + "; write a smaller number");
  }
  w.OnlyKeys(root, "", {"moves", "tips", "cameraOffsetZ", "strips", "plugs", "blockers", "raised"});
  LevelSource level;
  // The name comes from the caller; a "name" key at the root is refused as unknown.
  level.name = name;
  // Without the key moveLimit stays empty, which the builder writes as "Unlimited". Zero is not a
  // way to say that: it is refused.
  if (root.contains("moves")) level.moveLimit = w.Whole(root["moves"], "/moves", 1, 999);
  if (root.contains("tips")) level.tips = w.Text(root["tips"], "/tips");
  if (root.contains("cameraOffsetZ"))
    level.cameraOffsetZ = w.Number(root["cameraOffsetZ"], "/cameraOffsetZ");

  // Shared by strips and plugs, so a plug cannot take a strip's name either.
  std::set<std::string> names;
  const auto unique = [&](const std::string& nodeName, const std::string& pointer) {
    if (!names.insert(nodeName).second)
      w.Fail(pointer, "the name \"" + nodeName +
                          "\" is used twice; give each strip and plug "
                          "its own name");
  };

  // The order of the tests matters: root is not const, so indexing it with a missing key would
  // insert a null. The test for presence stops the expression before that.
  if (!root.contains("strips") || !root["strips"].is_array() || root["strips"].empty())
    w.Fail("/strips", "expected a list of at least one power strip");
  for (std::size_t i = 0; i < root["strips"].size(); ++i) {
    const std::string p = "/strips/" + std::to_string(i);
    const Json& s = root["strips"][i];
    w.OnlyKeys(s, p, {"name", "at", "turn", "sockets"});
    StripSource strip;
    if (!s.contains("name")) w.Fail(p, "missing key \"name\"");
    strip.name = w.Name(s["name"], p + "/name");
    unique(strip.name, p + "/name");
    if (!s.contains("at")) w.Fail(p, "missing key \"at\": where the strip stands");
    strip.at = w.Point(s["at"], p + "/at");
    if (s.contains("turn")) strip.turn = w.Turn(s["turn"], p + "/turn");
    // The builder puts this count into the mesh name, so the limit keeps it between "PowerStrip1"
    // and "PowerStrip6".
    if (!s.contains("sockets") || !s["sockets"].is_array() || s["sockets"].empty() ||
        s["sockets"].size() > 6)
      w.Fail(p + "/sockets", "expected a list of 1 to 6 sockets such as \"Two\" or \"Three@90\"");
    for (std::size_t k = 0; k < s["sockets"].size(); ++k)
      strip.sockets.push_back(ReadSocket(w, s["sockets"][k], p + "/sockets/" + std::to_string(k)));
    // Stored only once its sockets are read, because plugs check their socket number against the
    // size of that list.
    level.strips.push_back(std::move(strip));
  }

  if (!root.contains("plugs") || !root["plugs"].is_array() || root["plugs"].empty())
    w.Fail("/plugs", "expected a list of at least one plug");
  std::set<std::string> takenSockets;
  std::set<int> guideSteps;
  for (std::size_t i = 0; i < root["plugs"].size(); ++i) {
    const std::string p = "/plugs/" + std::to_string(i);
    const Json& j = root["plugs"][i];
    w.OnlyKeys(j, p,
               {"name", "pins", "at", "in", "turn", "device", "sockets", "guide", "guideDir"});
    PlugSource plug;
    if (!j.contains("name")) w.Fail(p, "missing key \"name\"");
    plug.name = w.Name(j["name"], p + "/name");
    unique(plug.name, p + "/name");
    if (j.contains("pins")) plug.holeType = w.HoleType(j["pins"], p + "/pins");
    // The two answers are equal when both keys are present or both are missing, so one test
    // refuses both cases.
    if (j.contains("at") == j.contains("in"))
      w.Fail(p, "expected exactly one of \"at\" (a table point) and \"in\" (\"Strip/n\")");
    if (j.contains("at")) plug.at = w.Point(j["at"], p + "/at");
    if (j.contains("in")) {
      plug.in = w.Text(j["in"], p + "/in");
      const auto slash = plug.in.find('/');
      // A text without a slash matches no strip, and so ends in the same message as an unknown
      // strip name.
      const auto strip = std::find_if(level.strips.begin(), level.strips.end(), [&](auto& s) {
        return slash != std::string::npos && s.name == plug.in.substr(0, slash);
      });
      // Sockets count from 1, so 0 can stand for "no usable number". With "Strip/x" stoi throws,
      // index stays 0 and the check below refuses it; with three sockets, "Strip/4" is refused as
      // too high.
      int index = 0;
      if (strip != level.strips.end()) {
        try {
          index = std::stoi(plug.in.substr(slash + 1));
        } catch (const std::exception&) {
          index = 0;
        }
      }
      if (strip == level.strips.end() || index < 1 ||
          index > static_cast<int>(strip->sockets.size()))
        w.Fail(p + "/in",
               "expected \"Strip/n\" naming a strip of this level and one of its "
               "sockets from 1, found \"" +
                   plug.in + "\"");
      if (!takenSockets.insert(plug.in).second)
        w.Fail(p + "/in", "two plugs start in the socket \"" + plug.in + "\"");
    }
    if (j.contains("turn")) plug.turn = w.Turn(j["turn"], p + "/turn");
    if (!j.contains("device")) w.Fail(p, "missing key \"device\": every plug powers a device");
    plug.device = ReadDevice(w, j["device"], p + "/device");
    if (j.contains("sockets")) {
      const std::string sp = p + "/sockets";
      w.OnlyKeys(j["sockets"], sp, {"holes", "count"});
      // The presence of "sockets" is what makes the plug a power strip. An empty object is enough
      // and gives one "Two" socket.
      OwnSocketsSource own;
      if (j["sockets"].contains("holes"))
        own.holeType = w.HoleType(j["sockets"]["holes"], sp + "/holes");
      if (j["sockets"].contains("count"))
        own.count = w.Whole(j["sockets"]["count"], sp + "/count", 1, 6);
      plug.ownSockets = own;
    }
    if (j.contains("guide")) {
      // Step 0 is valid, which is why guideStep is optional rather than using 0 for "no step".
      // Steps must differ between plugs, but gaps between them are accepted.
      plug.guideStep = w.Whole(j["guide"], p + "/guide", 0, 99);
      if (!guideSteps.insert(*plug.guideStep).second)
        w.Fail(p + "/guide", "two plugs share the guide step " + std::to_string(*plug.guideStep));
    }
    // Accepted without "guide" as well; the builder then leaves it out, since it writes the
    // direction only along with a step.
    if (j.contains("guideDir")) {
      plug.guideDir = w.Text(j["guideDir"], p + "/guideDir");
      if (plug.guideDir != "Up" && plug.guideDir != "Right" && plug.guideDir != "Forward" &&
          plug.guideDir != "Back")
        w.Fail(p + "/guideDir", "expected Up, Right, Forward or Back");
    }
    level.plugs.push_back(std::move(plug));
  }

  // Both lists hold boxes of the same form and differ only in where they are stored. Either may be
  // absent or empty, unlike strips and plugs.
  for (const char* kind : {"blockers", "raised"}) {
    if (!root.contains(kind)) continue;
    if (!root[kind].is_array()) w.Fail(std::string("/") + kind, "expected a list of boxes");
    for (std::size_t i = 0; i < root[kind].size(); ++i) {
      BoxSource box = ReadBox(w, root[kind][i], "/" + std::string(kind) + "/" + std::to_string(i));
      (std::string(kind) == "blockers" ? level.blockers : level.raised).push_back(box);
    }
  }
  return level;
}

LevelSource LevelSourceReader::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelSourceError(path + ": cannot be read; check the path and its permissions");
  std::ostringstream text;
  // An empty file leaves the text empty, which then fails in Read as a parse error carrying this
  // path.
  text << in.rdbuf();
  std::string name = std::filesystem::path(path).filename().string();
  // "Level3.src.json" gives "Level3". A file name without a dot is kept whole, since find returns
  // npos.
  name = name.substr(0, name.find('.'));
  return Read(text.str(), name, path);
}

}  // namespace levelgen
