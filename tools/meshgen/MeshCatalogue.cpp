#include "tools/meshgen/MeshCatalogue.h"

#include "engine/render/MeshPrimitives.h"
#include "tools/meshgen/Loft.h"
#include "tools/meshgen/MeshBuilder.h"
#include "tools/meshgen/Outline.h"
#include "tools/meshgen/PlugMarks.h"
#include "tools/meshgen/SocketFace.h"

namespace meshgen {

namespace {

using engine::Vec2;
using engine::Vec3;

// A rounded square body with a soft pillow top: easy to grab, reads as a plug.
std::shared_ptr<engine::Mesh> PlugBody(const std::string& name) {
  MeshBuilder builder;
  const Outline outline = Outline::RoundedRect({0, 0}, {0.4f, 0.4f}, 0.15f);
  const float h = MeshCatalogue::kPlugHeight;
  Loft::Sweep(builder, outline,
              {{0.03f, 0.0f},
               {0.0f, 0.035f},
               {0.0f, h - 0.16f},
               {0.02f, h - 0.08f},
               {0.06f, h - 0.03f},
               {0.12f, h - 0.005f},
               {0.18f, h}},
              Loft::Angles(outline, 4), true, true);
  return builder.Build(name);
}

// A plug body with its pin layout and its arrow on top, one mesh so a plug
// costs one draw: the marks' dark tops stay dark under any tint of the body.
std::shared_ptr<engine::Mesh> MarkedPlug(const std::string& name, const std::string& layout) {
  MeshBuilder builder;
  const Vec3 top(0.0f, MeshCatalogue::kPlugHeight, 0.0f);
  builder.Append(*PlugBody(name), Vec3(0.0f));
  builder.Append(*PlugMarks::Face(name, layout), top);
  builder.Append(*PlugMarks::Arrow(name), top);
  return builder.Build(name);
}

// A flat blade pin: thin across x, wide along z, with a rounded tip.
std::shared_ptr<engine::Mesh> PinBlade(const std::string& name) {
  MeshBuilder builder;
  const auto blade = engine::MeshPrimitives::RoundedBox(Vec3(0.036f, 0.26f, 0.12f), 0.016f, 2);
  builder.Append(*blade, Vec3(0.0f, -0.13f, 0.0f));
  return builder.Build(name);
}

// A round pin with a domed tip.
std::shared_ptr<engine::Mesh> PinRound(const std::string& name) {
  MeshBuilder builder;
  const float radius = 0.04f, length = 0.24f;
  builder.Append(*engine::MeshPrimitives::Cylinder(radius, length, 16), Vec3(0, -length / 2, 0));
  builder.Append(*engine::MeshPrimitives::Sphere(radius, 16, 8), Vec3(0, -length, 0));
  return builder.Build(name);
}

// A long rounded box for `sockets` sockets 1 apart, centred on the origin.
std::shared_ptr<engine::Mesh> PowerStrip(const std::string& name, int sockets) {
  MeshBuilder builder;
  const float halfLength = 0.5f * static_cast<float>(sockets) + 0.2f;
  const Outline outline = Outline::RoundedRect({0, 0}, {halfLength, 0.56f}, 0.24f);
  const float h = MeshCatalogue::kStripHeight;
  Loft::Sweep(builder, outline,
              {{0.03f, 0.0f}, {0.0f, 0.035f}, {0.0f, h - 0.09f}, {0.025f, h - 0.025f}, {0.07f, h}},
              Loft::Angles(outline, 4), true, true);
  return builder.Build(name);
}

// A phone lying face up: a thin slab with rounded corners, a bevelled edge and
// a screen sunk a little into its face.
std::shared_ptr<engine::Mesh> Phone(const std::string& name) {
  MeshBuilder builder;
  const Outline body = Outline::RoundedRect({0, 0}, {0.45f, 0.9f}, 0.15f);
  const Outline screen = Outline::RoundedRect({0, 0.02f}, {0.39f, 0.8f}, 0.09f);
  const float h = 0.1f, bevel = 0.025f, sink = 0.01f;
  std::vector<float> angles = Loft::Angles(body, 4);
  Loft::Sweep(builder, body,
              {{bevel, 0.0f},
               {0.0f, bevel},
               {0.0f, h - bevel},
               {bevel * 0.3f, h - bevel * 0.3f},
               {bevel, h}},
              angles, true, false);
  // The face between the bevel and the screen, the screen's little wall, then the screen.
  std::vector<Vec2> screenEdge;
  for (float a : angles) screenEdge.push_back(screen.RayExit(body.Center(), a));
  builder.AddBand(builder.AddRing(screenEdge, h),
                  builder.AddRing(Loft::RingPoints(body, bevel, angles), h), true);
  builder.AddWall(builder.AddRing(screenEdge, h - sink), builder.AddRing(screenEdge, h), false);
  builder.AddCap(builder.AddRing(screenEdge, h - sink), screen.Center(), true);
  return builder.Build(name);
}

}  // namespace

const std::vector<MeshCatalogue::Entry>& MeshCatalogue::All() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> list{
        {"PlugBody", &PlugBody},
        {"PinBlade", &PinBlade},
        {"PinRound", &PinRound},
        {"SocketTwo",
         [](const std::string& n) { return SocketFace::Build(n, SocketFace::TwoSlots()); }},
        {"SocketThree",
         [](const std::string& n) { return SocketFace::Build(n, SocketFace::TwoSlotsAndEarth()); }},
        {"SocketFour",
         [](const std::string& n) { return SocketFace::Build(n, SocketFace::FourRound()); }},
        {"Phone", &Phone},
        {"PlugTwo", [](const std::string& n) { return MarkedPlug(n, "Two"); }},
        {"PlugThree", [](const std::string& n) { return MarkedPlug(n, "Three"); }},
        {"PlugFour", [](const std::string& n) { return MarkedPlug(n, "Four"); }},
        {"PlugFaceTwo", [](const std::string& n) { return PlugMarks::Face(n, "Two"); }},
        {"PlugFaceThree", [](const std::string& n) { return PlugMarks::Face(n, "Three"); }},
        {"PlugFaceFour", [](const std::string& n) { return PlugMarks::Face(n, "Four"); }},
        {"PlugArrow", &PlugMarks::Arrow},
        {"FitOutline", &PlugMarks::FitOutline},
        {"MisfitBadge", &PlugMarks::MisfitBadge},
        {"BlockerCross", &PlugMarks::BlockerCross},
    };
    for (int sockets = 1; sockets <= 6; ++sockets)
      list.push_back({"PowerStrip" + std::to_string(sockets),
                      [sockets](const std::string& n) { return PowerStrip(n, sockets); }});
    return list;
  }();
  return entries;
}

}  // namespace meshgen
