#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/MeshFile.h"
#include "tools/meshgen/PlugMarks.h"
#include "tools/meshgen/SocketFace.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec3;

const fs::path kMeshes = fs::path(PLUGS_CONTENT_DIR) / "meshes";

std::shared_ptr<engine::Mesh> LoadMesh(const std::string& name) {
  std::string error;
  auto mesh = engine::MeshFile::Load((kMeshes / (name + ".json")).string(), error);
  EXPECT_NE(mesh, nullptr) << error;
  return mesh;
}

// The height where a ray straight down at (x, z) first meets the mesh, if it does.
std::optional<float> TopHeightAt(const engine::Mesh& mesh, Vec2 at) {
  std::optional<float> top;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[t]], b = mesh.vertices[mesh.indices[t + 1]],
               c = mesh.vertices[mesh.indices[t + 2]];
    const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    if (std::abs(area) < 1e-12f) continue;
    const float w1 = ((at.x - a.x) * (c.z - a.z) - (c.x - a.x) * (at.y - a.z)) / area;
    const float w2 = ((b.x - a.x) * (at.y - a.z) - (at.x - a.x) * (b.z - a.z)) / area;
    if (w1 < 0 || w2 < 0 || w1 + w2 > 1) continue;
    const float y = a.y + w1 * (b.y - a.y) + w2 * (c.y - a.y);
    if (!top || y > *top) top = y;
  }
  return top;
}

// The normal of a vertex at `at`, if the mesh has one there.
std::optional<Vec3> NormalAt(const engine::Mesh& mesh, Vec3 at) {
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    if (glm::length(mesh.vertices[i] - at) < 1e-4f) return mesh.normals[i];
  return std::nullopt;
}

TEST(GeneratedMeshes, EveryPropMeshLoadsIsLowPolyAndFacesOutwards) {
  const std::set<std::string> expected{
      "PlugBody",     "PinBlade",    "PinRound",    "SocketTwo",   "SocketThree", "SocketFour",
      "Phone",        "PowerStrip1", "PowerStrip2", "PowerStrip3", "PowerStrip4", "PowerStrip5",
      "PowerStrip6",  "PlugTwo",     "PlugThree",   "PlugFour",    "PlugFaceTwo", "PlugFaceThree",
      "PlugFaceFour", "PlugArrow",   "FitOutline",  "MisfitBadge", "BlockerCross"};
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(kMeshes)) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    found.insert(name);
    auto mesh = LoadMesh(name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_LT(mesh->vertices.size(), 2000u);
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->uvs.size(), mesh->vertices.size());
    // Every mesh is closed, so outward winding gives a positive enclosed volume.
    double volume = 0.0;
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3)
      volume += glm::dot(mesh->vertices[mesh->indices[t]],
                         glm::cross(mesh->vertices[mesh->indices[t + 1]],
                                    mesh->vertices[mesh->indices[t + 2]])) /
                6.0;
    EXPECT_GT(volume, 0.0);
  }
  EXPECT_EQ(found, expected);
}

// The hole layout is in the geometry: straight down over a hole the face is
// sunk to the hole's floor, between holes it is the plate's top. Both stand
// above the face's origin, the top of the strip it sits on, which would
// otherwise cover the holes; the floors face away from the light, so they
// read dark in any colour.
TEST(GeneratedMeshes, SocketFacesSinkTheirHolesIntoThePlate) {
  struct Case {
    std::string mesh;
    std::vector<Vec2> holes;
    std::vector<Vec2> solid;
  };
  const std::vector<Case> cases{
      {"SocketTwo", {{-0.13f, 0.0f}, {0.13f, 0.0f}}, {{0.0f, 0.0f}, {0.0f, -0.17f}}},
      {"SocketThree",
       {{-0.13f, 0.1f}, {0.13f, 0.1f}, {0.0f, -0.17f}},
       {{0.0f, 0.1f}, {-0.13f, -0.17f}}},
      {"SocketFour",
       {{-0.13f, -0.13f}, {0.13f, -0.13f}, {-0.13f, 0.13f}, {0.13f, 0.13f}},
       {{0.0f, 0.0f}, {-0.13f, 0.0f}, {0.0f, 0.13f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    auto mesh = LoadMesh(c.mesh);
    ASSERT_NE(mesh, nullptr);
    for (Vec2 p : c.holes) {
      SCOPED_TRACE("hole at " + std::to_string(p.x) + ", " + std::to_string(p.y));
      const auto top = TopHeightAt(*mesh, p);
      ASSERT_TRUE(top.has_value());
      EXPECT_NEAR(*top, meshgen::SocketFace::kTop - meshgen::SocketFace::kDepth, 1e-3f);
      EXPECT_GT(*top, 0.005f) << "the floor is hidden under the strip's top";
      const auto normal = NormalAt(*mesh, Vec3(p.x, *top, p.y));
      ASSERT_TRUE(normal.has_value()) << "no vertex at the hole's middle";
      EXPECT_LT(normal->y, -0.9f) << "the floor is lit like the plate";
    }
    for (Vec2 p : c.solid) {
      SCOPED_TRACE("plate at " + std::to_string(p.x) + ", " + std::to_string(p.y));
      const auto top = TopHeightAt(*mesh, p);
      ASSERT_TRUE(top.has_value());
      EXPECT_NEAR(*top, meshgen::SocketFace::kTop, 1e-3f);
      EXPECT_GT(*top, 0.05f) << "the plate does not stand clear of the strip";
      const auto normal = NormalAt(*mesh, Vec3(p.x, *top, p.y));
      if (normal) {
        EXPECT_GT(normal->y, 0.9f) << "the plate faces away from the light";
      }
    }
  }
}

// A plug's face has a dark stud straight above each pin, where the socket it
// fits has its hole (scaled up a little), and nothing between the pins, so the
// plug reads as the mirror of its socket; the studs' tops face away from the
// light. The plug bodies carry the same face on their top.
TEST(GeneratedMeshes, PlugFacesStandADarkStudOverEveryPin) {
  const float k = meshgen::PlugMarks::kScale;
  struct Case {
    std::string mesh;
    float base;  // where the face stands
    std::vector<Vec2> pins;
    std::vector<Vec2> between;
  };
  const float body = 0.48f;
  const std::vector<Vec2> two{{-0.13f, 0.0f}, {0.13f, 0.0f}};
  const std::vector<Vec2> three{{-0.13f, 0.1f}, {0.13f, 0.1f}, {0.0f, -0.17f}};
  const std::vector<Vec2> four{{-0.13f, -0.13f}, {0.13f, -0.13f}, {-0.13f, 0.13f}, {0.13f, 0.13f}};
  const std::vector<Vec2> notTwo{{0.0f, 0.0f}, {0.0f, -0.17f}};
  const std::vector<Vec2> notThree{{0.0f, 0.1f}, {-0.13f, -0.17f}, {0.0f, 0.0f}};
  const std::vector<Vec2> notFour{{0.0f, 0.0f}, {-0.13f, 0.0f}, {0.0f, 0.13f}};
  const std::vector<Case> cases{
      {"PlugFaceTwo", 0.0f, two, notTwo},       {"PlugTwo", body, two, notTwo},
      {"PlugFaceThree", 0.0f, three, notThree}, {"PlugThree", body, three, notThree},
      {"PlugFaceFour", 0.0f, four, notFour},    {"PlugFour", body, four, notFour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    auto mesh = LoadMesh(c.mesh);
    ASSERT_NE(mesh, nullptr);
    for (Vec2 p : c.pins) {
      SCOPED_TRACE("pin at " + std::to_string(p.x) + ", " + std::to_string(p.y));
      const auto top = TopHeightAt(*mesh, p * k);
      ASSERT_TRUE(top.has_value());
      EXPECT_NEAR(*top, c.base + meshgen::PlugMarks::kStudHeight, 1e-3f);
      const auto normal = NormalAt(*mesh, Vec3(p.x * k, *top, p.y * k));
      ASSERT_TRUE(normal.has_value()) << "no vertex at the stud's middle";
      EXPECT_LT(normal->y, -0.9f) << "the stud is lit like the body";
    }
    for (Vec2 p : c.between) {
      SCOPED_TRACE("between at " + std::to_string(p.x) + ", " + std::to_string(p.y));
      const auto top = TopHeightAt(*mesh, p * k);
      EXPECT_TRUE(!top || *top < c.base + 1e-3f) << *top;
    }
  }
  // The arrow sticks out of the body's front edge (0.4), pointing along +z.
  for (const char* name : {"PlugArrow", "PlugTwo"}) {
    SCOPED_TRACE(name);
    auto arrow = LoadMesh(name);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->GetBounds().max.z, meshgen::PlugMarks::kArrowTip, 1e-3f);
    EXPECT_TRUE(TopHeightAt(*arrow, {0.0f, 0.45f}).has_value());
    EXPECT_FALSE(TopHeightAt(*arrow, {0.0f, -0.45f}).has_value());
  }
  EXPECT_GT(meshgen::PlugMarks::kArrowTip, 0.45f);
}

}  // namespace
