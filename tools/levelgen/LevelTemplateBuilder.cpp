#include "tools/levelgen/LevelTemplateBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "tools/levelgen/LevelGeometry.h"
#include "tools/levelgen/TemplateJsonWriter.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;
using G = LevelGeometry;

// The game's layers for the parts of a level.
constexpr int kLayerPlug = 6;
constexpr int kLayerSocket = 7;
constexpr int kLayerBlocker = 8;
constexpr int kLayerRaised = 9;

Json Num(double v) {
  return TemplateJsonWriter::Number(v);
}
// Camera markers to a hundredth: finer would only make the templates harder to read.
double Round(double v) {
  return std::round(v * 100.0) / 100.0;
}
Json Vec(double x, double y, double z) {
  return Json::array({Num(x), Num(y), Num(z)});
}

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// A turn about the vertical axis by a multiple of 90 degrees; +90 takes +z to +x.
Point3 Turned(int turn, double x, double z) {
  // The remainder keeps the sign of the turn, so 360 is added before the second remainder: -90
  // becomes 270 and 450 becomes 90. A turn that is no multiple of 90 falls to the default and
  // leaves the point unturned.
  switch (((turn % 360) + 360) % 360) {
    case 90:
      return {z, 0, -x};
    case 180:
      return {-x, 0, -z};
    case 270:
      return {-z, 0, x};
    default:
      return {x, 0, z};
  }
}

// Fields at their default are left out: layer 0, a position at the origin and a turn of whole
// circles. A turn keeps its sign, so -90 is written as -90, while 450 is written as 90.
Json Node(const std::string& name, Point3 at = {}, int turn = 0, int layer = 0) {
  Json node = {{"name", name}};
  if (layer) node["layer"] = layer;
  if (at.x != 0 || at.y != 0 || at.z != 0) node["position"] = Vec(at.x, at.y, at.z);
  if (turn % 360) node["rotation"] = Vec(0, turn % 360, 0);
  return node;
}

// Creates the list on first use, so a node without children or components has no such key. The
// item is stored by value: changing the caller's variable afterwards does not change the tree, so
// a child must be complete before it is added.
void Add(Json& node, const char* key, Json item) {
  if (!node.contains(key)) node[key] = Json::array();
  node[key].push_back(std::move(item));
}

Json Mesh(const std::string& mesh, const std::string& material) {
  return {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", material}};
}

Json Trigger(Point3 center, Point3 size) {
  return {{"type", "BoxCollider"},
          {"center", Vec(center.x, center.y, center.z)},
          {"size", Vec(size.x, size.y, size.z)},
          {"isTrigger", true}};
}

// A visible part: a mesh on a node of its own, so its scale shapes only the picture.
Json Part(const std::string& name, const std::string& mesh, const std::string& material, Point3 at,
          Point3 scale) {
  Json node = Node(name, at);
  if (scale.x != 1 || scale.y != 1 || scale.z != 1) node["scale"] = Vec(scale.x, scale.y, scale.z);
  Add(node, "components", Mesh(mesh, material));
  return node;
}

std::string HoleMesh(const std::string& holeType) {
  return "Socket" + holeType;
}

// One socket: the trigger that pins look for, on layer 7, and the "Hole" that shows its layout.
Json Socket(const std::string& name, const std::string& holeType, Point3 at, int turn) {
  Json node = Node(name, at, turn, kLayerSocket);
  Add(node, "components", Json{{"type", "PlugSocket"}, {"holeType", holeType}});
  Add(node, "components", Trigger({0, 0, 0}, {0.6, 0.2, 0.6}));
  Json hole = Node("Hole");
  Add(hole, "components", Mesh(HoleMesh(holeType), "Socket"));
  Add(node, "children", hole);
  return node;
}

// Pin positions in the plug's own frame, matching the holes of the socket meshes.
std::vector<Point3> PinLayout(const std::string& holeType) {
  // The order matters: entry 0 becomes the facade node itself, and PinMesh picks the round pin of
  // Three by index 2, the one at z -0.17.
  if (holeType == "Three") return {{-0.13, 0, 0.1}, {0.13, 0, 0.1}, {0, 0, -0.17}};
  if (holeType == "Four")
    return {{-0.13, 0, -0.13}, {0.13, 0, -0.13}, {-0.13, 0, 0.13}, {0.13, 0, 0.13}};
  // A hole type that is neither Three nor Four gets two pins, with no error for an unknown name.
  return {{-0.13, 0, 0}, {0.13, 0, 0}};
}

std::string PinMesh(const std::string& holeType, std::size_t index) {
  if (holeType == "Four" || (holeType == "Three" && index == 2)) return "PinRound";
  return "PinBlade";
}

Json Hidden(Json node) {
  node["active"] = false;
  return node;
}

// The plug's body and the marks it is read by from above: its pin layout, its front (an arrow
// out of the body's front edge), and the fit marks its controller shows over a socket. A
// power-strip plug carries the same marks on children ("Face", "Arrow"), the face smaller at
// the end its own sockets leave free: a strip with a plug's marks is one that moves.
Json Facade(const std::string& holeType, int ownSockets) {
  const std::string face = "PlugFace" + holeType;
  if (!ownSockets) {
    // The body mesh carries the face and the arrow: one draw per plug.
    Json facade = Part("Facade", "Plug" + holeType, "Plug", {0, G::kFacadeDrop, 0}, {1, 1, 1});
    Add(facade, "children",
        Hidden(
            Part("FitMark", "FitOutline", "FitMark", {0, G::kPlugBodyTop - 0.06, 0}, {1, 1, 1})));
    Add(facade, "children",
        Hidden(Part("MisfitMark", "MisfitBadge", "MisfitMark", {0.4, G::kPlugBodyTop, -0.4},
                    {1, 1, 1})));
    return facade;
  }
  const double halfLength = 0.5 * ownSockets + 0.2, halfDepth = 0.56;
  Json facade = Part("Facade", "PowerStrip" + std::to_string(ownSockets), "Plug",
                     {0, G::kFacadeDrop, 0}, {1, 1, 1});
  Add(facade, "children",
      Part("Face", face, "Plug", {halfLength - 0.16, G::kStripBodyTop, 0}, {0.6, 0.6, 0.6}));
  Add(facade, "children",
      Part("Arrow", "PlugArrow", "Plug", {0, G::kStripBodyTop, halfDepth - 0.4}, {1, 1, 1}));
  // The outline is made for a plug body 0.8 across; stretched, it rings the strip.
  Add(facade, "children",
      Hidden(Part("FitMark", "FitOutline", "FitMark", {0, G::kStripBodyTop - 0.06, 0},
                  {(halfLength + 0.05) / 0.45, 1, (halfDepth + 0.05) / 0.45})));
  Add(facade, "children",
      Hidden(Part("MisfitMark", "MisfitBadge", "MisfitMark",
                  {-(halfLength - 0.16), G::kStripBodyTop + 0.06, 0}, {0.8, 0.8, 0.8})));
  return facade;
}

// The pin: its trigger column reaches down through any socket below the plug and up over
// raised sockets; "PinFacade" holds the visible pins, "Electric" the spark of switching on.
Json Pin(const std::string& holeType) {
  Json pin = Node("Pin", {}, 0, kLayerPlug);
  Add(pin, "components", Json{{"type", "PlugPin"}});
  // Centred at -0.3 with height 2.0, the column runs from 1.3 below the plug's origin to 0.7 above
  // it.
  Add(pin, "components", Trigger({0, -0.3, 0}, {0.3, 2.0, 0.3}));
  const std::vector<Point3> pins = PinLayout(holeType);
  // The first pin is drawn by the facade node, which stands at that pin's position, so the other
  // pins are placed relative to it. For Three, the third pin at (0, -0.17) less the first at
  // (-0.13, 0.1) gives (0.13, -0.27).
  Json facade = Node("PinFacade", {pins[0].x, G::kFacadeDrop, pins[0].z});
  Add(facade, "components", Mesh(PinMesh(holeType, 0), "Plug"));
  for (std::size_t i = 1; i < pins.size(); ++i) {
    Json extra =
        Node("Prong" + std::to_string(i + 1), {pins[i].x - pins[0].x, 0, pins[i].z - pins[0].z});
    Add(extra, "components", Mesh(PinMesh(holeType, i), "Plug"));
    Add(facade, "children", extra);
  }
  Add(pin, "children", facade);
  Json electric = Node("Electric", {0, G::kFacadeDrop, 0});
  Add(electric, "components",
      Json{{"type", "ParticleSystem"},
           {"main",
            {{"duration", Num(0.3)},
             {"loop", false},
             {"startLifetime", Num(0.35)},
             {"startSpeed", Num(2.5)},
             {"startSize", Num(0.08)},
             {"startColor", "#FFE45C"},
             {"maxParticles", 24},
             {"playOnAwake", false}}},
           {"emission",
            {{"rateOverTime", 0}, {"bursts", Json::array({{{"time", 0}, {"count", 16}}})}}},
           {"shape", {{"shapeType", "Sphere"}, {"radius", Num(0.25)}}}});
  Add(pin, "children", electric);
  return pin;
}

Json Probe(const std::string& name, const std::string& type, double width) {
  Json probe = Node(name, {}, 0, kLayerPlug);
  Add(probe, "components", Json{{"type", type}});
  Add(probe, "components", Trigger({0, -0.3, 0}, {width, 2.0, width}));
  return probe;
}

// The number is the plug's place in the level, not a count per kind: a lamp on the third plug is
// Lamp3 even if it is the only lamp. That keeps two devices of one kind apart.
std::string DeviceName(const PlugSource& plug, std::size_t index) {
  return plug.device.kind + std::to_string(index + 1);
}

Json Image(const std::string& sprite, bool filled = false, double fill = 1.0) {
  Json image = {{"type", "Image"}, {"sprite", sprite}, {"raycastTarget", false}};
  if (filled) {
    image["imageType"] = "Filled";
    image["fillMethod"] = "Horizontal";
    image["fillAmount"] = Num(fill);
  }
  return image;
}

Json Rect(double x, double y, double w, double h) {
  return {{"type", "RectTransform"},
          {"anchoredPosition", Json::array({Num(x), Num(y)})},
          {"sizeDelta", Json::array({Num(w), Num(h)})}};
}

// A phone lying face up with its charge bar, power icon and caption on a world-space canvas.
Json Phone(const std::string& path, const std::string& name, const DeviceSource& device) {
  Json node = Node(name, {device.at.x, 0, device.at.z}, device.turn);
  const std::string screen = path + "/Screen";
  Add(node, "components",
      Json{{"type", "Phone"},
           {"slider", screen + "/Bar/Fill"},
           {"power", screen + "/Icon"},
           {"tips", screen + "/Caption"},
           {"battery", screen + "/Bar"},
           {"fullPower", "#34C759"},
           {"fullPowerIcon", "IconCheck"},
           {"lowPower", "#FF453A"},
           {"lowPowerIcon", "RedDot"}});
  Add(node, "children", Part("Body", "Phone", "Socket", {}, {1, 1, 1}));
  Json canvas = Node("Screen", {0, 0.11, 0});
  canvas["rotation"] = Vec(90, 0, 0);
  canvas["scale"] = Vec(0.01, 0.01, 0.01);
  Add(canvas, "components", Json{{"type", "Canvas"}, {"renderMode", "WorldSpace"}});
  // A root rectangle places its node's x and y by its anchored position, so the screen's
  // height over the body is written there too; at 0 it sank inside the body.
  Add(canvas, "components", Rect(0, 0.11, 80, 170));
  Json bar = Node("Bar");
  Add(bar, "components", Rect(0, -40, 64, 24));
  Add(bar, "components", Image("BarBackground"));
  Json fill = Node("Fill");
  Add(fill, "components", Rect(0, 0, 60, 20));
  Add(fill, "components", Image("BarFill", true, device.charge));
  Add(bar, "children", fill);
  Add(canvas, "children", bar);
  Json icon = Node("Icon");
  Add(icon, "components", Rect(0, 20, 40, 40));
  Add(icon, "components", Image("RedDot"));
  Add(canvas, "children", icon);
  Json caption = Node("Caption");
  Add(caption, "components", Rect(0, -68, 80, 24));
  Add(caption, "components",
      Json{{"type", "Text"},
           {"text", ""},
           {"fontSize", 18},
           {"alignment", "MiddleCenter"},
           {"raycastTarget", false}});
  Add(canvas, "children", caption);
  Add(node, "children", canvas);
  return node;
}

// A part that shows only while the device has power.
Json HiddenPart(const std::string& name, const std::string& mesh, const std::string& material,
                Point3 at, Point3 scale) {
  Json node = Part(name, mesh, material, at, scale);
  node["active"] = false;
  return node;
}

// A fan's blade: an arm turned about the hub with the blade out along it.
Json Blade(int index) {
  Json arm = Node("Arm" + std::to_string(index), {}, index * 120);
  Add(arm, "children", Part("Blade", "RoundedBox", "FanBlade", {0, 0, 0.3}, {0.26, 0.03, 0.46}));
  return arm;
}

// Steam rising from a kettle's spout while it boils.
Json Steam(Point3 at) {
  Json node = Node("Steam", at);
  node["rotation"] = Vec(-55, 0, 0);  // the cone opens up and away, so the plume shows from above
  Add(node, "components",
      Json{{"type", "ParticleSystem"},
           {"main",
            {{"duration", Num(1)},
             {"loop", true},
             {"startLifetime", Num(1.1)},
             {"startSpeed", Num(0.9)},
             {"startSize", Num(0.3)},
             {"startColor", "#E6EEF8E0"},
             {"maxParticles", 30},
             {"playOnAwake", false},
             {"simulationSpace", "World"}}},
           {"emission", {{"rateOverTime", 16}}},
           {"shape", {{"shapeType", "Cone"}, {"angle", 12}, {"radius", Num(0.05)}}},
           {"colorOverLifetime",
            {{"enabled", true},
             {"color",
              {{"colorKeys", Json::array({{{"color", "#FFFFFF"}, {"time", 0}},
                                          {{"color", "#FFFFFF"}, {"time", 1}}})},
               {"alphaKeys",
                Json::array({{{"alpha", 1}, {"time", 0}}, {{"alpha", 0}, {"time", 1}}})}}}}}});
  return node;
}

// Any other appliance, made of primitive parts (only what the camera above sees: each part is
// a draw in every frame), with what shows its power: a lamp's shade
// lights and throws a pool of light, a fan's blades turn and its hub lights, a radio's dial
// lights, a kettle's knob glows and it steams.
Json Appliance(const std::string& path, const std::string& name, const DeviceSource& device) {
  Json node = Node(name, {device.at.x, 0, device.at.z}, device.turn);
  Add(node, "components", Json{{"type", "Equipment"}});
  Json look = {{"type", "DeviceLook"}, {"litMaterial", "DeviceLit"}};
  if (device.kind == "Lamp") {
    Add(node, "children",
        HiddenPart("Halo", "Cylinder", "LampHalo", {0, 0.012, 0}, {1.6, 0.01, 1.6}));
    Add(node, "children", Part("Base", "Cylinder", "Socket", {0, 0.04, 0}, {0.7, 0.08, 0.7}));
    Add(node, "children", Part("Shade", "Sphere", "LampShade", {0, 0.52, 0}, {0.66, 0.5, 0.66}));
    look["lit"] = Json::array({path + "/Shade"});
    look["glow"] = Json::array({path + "/Halo"});
  } else if (device.kind == "Fan") {
    Add(node, "children", Part("Base", "Cylinder", "Socket", {0, 0.04, 0}, {0.7, 0.08, 0.7}));
    Json blades = Node("Blades", {0, 0.6, 0});
    for (int i = 0; i < 3; ++i) Add(blades, "children", Blade(i));
    Add(node, "children", blades);
    Add(node, "children", Part("Hub", "Sphere", "Socket", {0, 0.62, 0}, {0.2, 0.12, 0.2}));
    look["lit"] = Json::array({path + "/Hub"});
    look["spinner"] = path + "/Blades";
  } else if (device.kind == "Radio") {
    Add(node, "children", Part("Body", "RoundedBox", "RadioBody", {0, 0.3, 0}, {1.2, 0.6, 0.6}));
    Add(node, "children",
        Part("Speaker", "Cylinder", "Socket", {-0.28, 0.61, 0}, {0.42, 0.02, 0.42}));
    Add(node, "children", Part("Dial", "Cylinder", "Socket", {0.32, 0.62, 0}, {0.28, 0.05, 0.28}));
    look["lit"] = Json::array({path + "/Dial"});
  } else {
    Add(node, "children", Part("Body", "Cylinder", "Strip", {0, 0.35, 0}, {0.7, 0.7, 0.7}));
    Add(node, "children", Part("Spout", "RoundedBox", "Strip", {0.42, 0.5, 0}, {0.36, 0.14, 0.16}));
    Add(node, "children",
        Part("Handle", "RoundedBox", "Socket", {-0.4, 0.6, 0}, {0.14, 0.12, 0.5}));
    Add(node, "children", Part("Lid", "Cylinder", "Socket", {0, 0.72, 0}, {0.4, 0.05, 0.4}));
    Add(node, "children", Part("Knob", "Sphere", "Socket", {0, 0.76, 0}, {0.16, 0.1, 0.16}));
    Add(node, "children", Steam({0.6, 0.58, 0}));
    look["lit"] = Json::array({path + "/Knob"});
    look["effects"] = Json::array({path + "/Steam"});
  }
  Add(node, "components", look);
  return node;
}

// Where a strip's k-th socket (from 0) sits, relative to the strip.
double SocketOffset(std::size_t k, std::size_t count) {
  // Centres the row on the strip: three sockets lie at -1, 0 and 1 spacings, four at -1.5, -0.5,
  // 0.5 and 1.5. Converting to double before subtracting matters, since unsigned values would wrap
  // below zero.
  return (static_cast<double>(k) - (static_cast<double>(count) - 1.0) / 2.0) * G::kSocketSpacing;
}

// The aim point of a socket at `at`: dragging the pointer there carries the plug onto the
// socket. It stands at the height the held plug glides at over the socket, so it also holds
// where the pointer's point is taken on the held plug's own level under a tilted view.
Json Aim(const std::string& name, Point3 at) {
  return Node(name, {at.x, at.y + G::kHeldOverSocket, at.z - G::kHoldOffsetZ});
}

// A rectangle on the table that starts inside out, so the first Take sets all four edges. The
// other fields are initialised from minX, which therefore has to stay declared first.
struct Bounds {
  double minX = std::numeric_limits<double>::max(), maxX = -minX;
  double minZ = minX, maxZ = -minX;
  void Take(double x, double z, double halfX = 0.5, double halfZ = 0.5) {
    minX = std::min(minX, x - halfX);
    maxX = std::max(maxX, x + halfX);
    minZ = std::min(minZ, z - halfZ);
    maxZ = std::max(maxZ, z + halfZ);
  }
};

}  // namespace

Json LevelTemplateBuilder::Build(const LevelSource& level) {
  const std::string root = level.name;
  Bounds bounds;

  // Strips, their sockets and the aims at them.
  Json socketManager = Node("PlugSocketManager");
  Add(socketManager, "components", Json{{"type", "PlugSocketManager"}});
  Json aims = Node("Aims");
  std::vector<std::pair<std::string, Point3>> socketPlaces;  // "Strip/n" -> world position
  for (const StripSource& strip : level.strips) {
    Json node = Node(strip.name, {strip.at.x, 0, strip.at.z}, strip.turn);
    const std::size_t count = strip.sockets.size();
    Add(node, "children",
        Part("Body", "PowerStrip" + std::to_string(count), "Strip", {}, {1, 1, 1}));
    const Point3 half = Turned(strip.turn, (count + 0.4) / 2.0, 0.56);
    bounds.Take(strip.at.x, strip.at.z, std::abs(half.x) + 0.0, std::abs(half.z));
    for (std::size_t k = 0; k < count; ++k) {
      const SocketSource& socket = strip.sockets[k];
      const std::string name = "Socket" + std::to_string(k + 1);
      const double offset = SocketOffset(k, count);
      Add(node, "children", Socket(name, socket.holeType, {offset, G::kStripTop, 0}, socket.turn));
      const Point3 along = Turned(strip.turn, offset, 0);
      const Point3 world{strip.at.x + along.x, G::kStripTop, strip.at.z + along.z};
      socketPlaces.emplace_back(strip.name + "/" + std::to_string(k + 1), world);
      Add(aims, "children", Aim(strip.name + "-" + std::to_string(k + 1), world));
    }
    Add(socketManager, "children", node);
  }

  // Plugs and their devices.
  Json plugManager = Node("PlugManager");
  Add(plugManager, "components", Json{{"type", "PlugManager"}});
  Json devices = Node("Devices");
  int guideCount = 0;
  for (std::size_t i = 0; i < level.plugs.size(); ++i) {
    const PlugSource& plug = level.plugs[i];
    const std::string path = root + "/PlugManager/" + plug.name;
    Point3 at{plug.at.x, G::kPlugOnTable, plug.at.z};
    if (!plug.in.empty()) {
      for (const auto& [key, place] : socketPlaces)
        if (key == plug.in) at = {place.x, place.y + G::kPlugAboveSocket, place.z};
    }
    Json node = Node(plug.name, at, plug.turn, kLayerPlug);
    const std::string device = DeviceName(plug, i);
    Json ctrl = {{"type", "PlugCtrl"},
                 {"equipment", root + "/Devices/" + device},
                 {"holeType", plug.holeType},
                 {"plugType", plug.ownSockets ? "PowerStrip" : "Normal"}};
    if (plug.ownSockets) ctrl["selfPlugSocketHoleType"] = plug.ownSockets->holeType;
    Add(node, "components", ctrl);
    const int own = plug.ownSockets ? plug.ownSockets->count : 0;
    // The pointer finds the plug by this solid box around its body.
    const Point3 body = own ? Point3{own + 0.4, 0.36, 1.12} : Point3{0.8, 0.48, 0.8};
    Add(node, "components",
        Json{{"type", "BoxCollider"},
             {"center", Vec(0, G::kFacadeDrop + body.y / 2, 0)},
             {"size", Vec(body.x, body.y, body.z)}});
    if (plug.guideStep) {
      ++guideCount;
      Add(node, "components",
          Json{{"type", "CarGuideStep"},
               {"stepIndex", *plug.guideStep},
               {"stickGuideDir", plug.guideDir}});
    }
    Add(node, "children", Facade(plug.holeType, own));
    Add(node, "children", Pin(plug.holeType));
    Add(node, "children", Probe("CollisionProbe", "PlugCollision", 0.7));
    Add(node, "children", Probe("HeightProbe", "DetectionHeight", 0.4));
    Json cable = Node("Cable");
    Add(cable, "components", Json{{"type", "PlugLine"}});
    Add(cable, "components",
        Json{{"type", "LineRenderer"},
             {"material", "Strip"},
             {"startWidth", Num(0.08)},
             {"endWidth", Num(0.08)},
             {"useWorldSpace", true}});
    Add(node, "children", cable);
    for (int k = 0; k < own; ++k) {
      const double offset = SocketOffset(static_cast<std::size_t>(k), own);
      Add(node, "children",
          Socket("Socket" + std::to_string(k + 1), plug.ownSockets->holeType,
                 {offset, G::kFacadeDrop + G::kStripTop, 0}, 0));
      // The aim turns with the plug: in the plug's frame it lies the hold offset nearer.
      const Point3 back = Turned(-plug.turn, 0, -G::kHoldOffsetZ);
      Add(node, "children",
          Aim("Aim-" + std::to_string(k + 1),
              {offset + back.x, G::kFacadeDrop + G::kStripTop, back.z + G::kHoldOffsetZ}));
    }
    Add(plugManager, "children", node);
    bounds.Take(at.x, at.z, own ? (own + 0.4) / 2 : 0.5, own ? 0.6 : 0.5);

    Add(devices, "children",
        plug.device.kind == "Phone" ? Phone(root + "/Devices/" + device, device, plug.device)
                                    : Appliance(root + "/Devices/" + device, device, plug.device));
    bounds.Take(plug.device.at.x, plug.device.at.z, 0.7, 1.0);
  }

  // Props: blockers send a plug home, raised spots lift the held plug over them.
  Json props = Node("PropParent");
  for (std::size_t i = 0; i < level.blockers.size(); ++i) {
    const BoxSource& box = level.blockers[i];
    Json node = Node("Blocker" + std::to_string(i + 1), {box.at.x, 0, box.at.z}, 0, kLayerBlocker);
    Add(node, "components", Trigger({0, box.height / 2, 0}, {box.width, box.height, box.depth}));
    Add(node, "children",
        Part("Body", "RoundedBox", "Blocker", {0, box.height / 2, 0},
             {box.width, box.height, box.depth}));
    // A white cross on its top: no way through, unlike a socket's dark face.
    const double side = std::min(box.width, box.depth);
    Add(node, "children",
        Part("Cross", "BlockerCross", "Strip", {0, box.height, 0}, {side, 1, side}));
    Add(props, "children", node);
    bounds.Take(box.at.x, box.at.z, box.width / 2, box.depth / 2);
  }
  for (std::size_t i = 0; i < level.raised.size(); ++i) {
    const BoxSource& box = level.raised[i];
    // The marker's own height is the top the plug glides over.
    Json node =
        Node("Raised" + std::to_string(i + 1), {box.at.x, box.height, box.at.z}, 0, kLayerRaised);
    Add(node, "components", Trigger({0, -box.height / 2, 0}, {box.width, box.height, box.depth}));
    Add(node, "children",
        Part("Body", "RoundedBox", "Table", {0, -box.height / 2, 0},
             {box.width, box.height, box.depth}));
    Add(props, "children", node);
    bounds.Take(box.at.x, box.at.z, box.width / 2, box.depth / 2);
  }

  // Camera range: two corner markers whose width sizes the view (orthographic size = width
  // minus one) so the board fills the band between the interface's rows, as wide as the
  // screen allows and as tall as the band allows; their middle along z puts the board in
  // the middle of that band, which lies below the screen's middle when the tip takes a row.
  const double boardWidth = bounds.maxX - bounds.minX;
  const double boardDepth = bounds.maxZ - bounds.minZ;
  const double bandTop = level.tips.empty() ? G::kBandTop : G::kBandTopWithTip;
  const double bandHeight = G::kBandBottom - bandTop;
  const double halfHeight =
      std::max({boardWidth / (2 * G::kFrameAspect * G::kBoardWidthShare),
                boardDepth * G::kScreenUnits / (2 * bandHeight), G::kMinViewHalfHeight});
  const double unitsPerWorld = G::kScreenUnits / (2 * halfHeight);
  const double bandMiddleBelowCentre = (bandTop + G::kBandBottom - G::kScreenUnits) / 2;
  const double middleX = (bounds.minX + bounds.maxX) / 2;
  const double middleZ = (bounds.minZ + bounds.maxZ) / 2 + bandMiddleBelowCentre / unitsPerWorld;
  const double halfWidth = (halfHeight + 1) / 2;
  const double halfDepth = boardDepth / 2 + G::kFrameMargin;
  Json range = Node("SetCarmerRange");
  Add(range, "children",
      Node("NearLeft", {Round(middleX - halfWidth), 0, Round(middleZ - halfDepth)}));
  Add(range, "children",
      Node("FarRight", {Round(middleX + halfWidth), 0, Round(middleZ + halfDepth)}));

  Json message = {{"type", "LevelMessage"}};
  Json data = {{"name", root}};
  if (level.moveLimit) {
    data["step"] = *level.moveLimit;
    data["levelLimit"] = "Step";
  } else {
    data["levelLimit"] = "Unlimited";
  }
  message["levelData"] = data;
  message["guideCount"] = guideCount;
  message["cameraOffsetZ"] = Num(level.cameraOffsetZ);
  message["tips"] = level.tips;

  Json top = Node(root);
  Add(top, "components", message);
  Add(top, "children", plugManager);
  Add(top, "children", socketManager);
  Add(top, "children", props);
  Add(top, "children", range);
  Add(top, "children", devices);
  Add(top, "children", aims);
  return Json{{"root", top}};
}

}  // namespace levelgen
