/*
 * Checks generated meshes and the text format for mesh files. One parameterised test puts every
 * listed primitive through the same checks of counts, normals, texture coordinates, winding and
 * size. The file tests write a box and read it back, have left-out normals computed, and go
 * through a table of faulty texts whose messages must say where the fault is. The last two load
 * paths that are not regular files or do not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"

namespace {

using engine::Mesh;
using engine::MeshFile;
using engine::MeshPrimitives;
using engine::Vec2;
using engine::Vec3;

struct PrimitiveCase {
  const char* name;
  // A function and not a finished mesh, so the mesh is built when its test runs instead of while
  // tests are being registered.
  std::function<std::shared_ptr<Mesh>()> make;
  std::size_t vertices;
  std::size_t triangles;
  Vec3 size;  // of the bounds
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) {
  *os << c.name;
}

class MeshPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshPrimitiveTest, IsWellFormedWithOutwardUnitNormals) {
  const PrimitiveCase& c = GetParam();
  const auto mesh = c.make();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Validate(), "");
  EXPECT_EQ(mesh->vertices.size(), c.vertices);
  EXPECT_EQ(mesh->TriangleCount(), c.triangles);
  // One normal and one texture coordinate per vertex; the primitives have to supply both.
  EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
  EXPECT_EQ(mesh->uvs.size(), mesh->vertices.size());
  for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  for (const Vec2& uv : mesh->uvs) {
    EXPECT_GE(uv.x, 0.0f);
    EXPECT_LE(uv.x, 1.0f);
    EXPECT_GE(uv.y, 0.0f);
    EXPECT_LE(uv.y, 1.0f);
  }
  // Every triangle has an area and faces the way its vertex normals point.
  for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
    // Gives the vertex index of corner k of triangle t; triangle 2 reads entries 6, 7 and 8.
    const auto i = [&](int k) { return mesh->indices[3 * t + static_cast<std::size_t>(k)]; };
    // The length of the cross product is twice the triangle's area, and its direction follows from
    // the order of the corners. A tiny length means a collapsed triangle, and a negative dot
    // product below means reversed corners.
    const Vec3 face = glm::cross(mesh->vertices[i(1)] - mesh->vertices[i(0)],
                                 mesh->vertices[i(2)] - mesh->vertices[i(0)]);
    // Left as a plain sum, since only the sign of the dot product matters.
    const Vec3 normals = mesh->normals[i(0)] + mesh->normals[i(1)] + mesh->normals[i(2)];
    ASSERT_GT(glm::length(face), 1e-9f) << c.name << " triangle " << t;
    ASSERT_GT(glm::dot(face, normals), 0.0f) << c.name << " triangle " << t << " faces inwards";
  }
  const Vec3 size = mesh->GetBounds().Size();
  EXPECT_NEAR(size.x, c.size.x, 1e-4f);
  EXPECT_NEAR(size.y, c.size.y, 1e-4f);
  EXPECT_NEAR(size.z, c.size.z, 1e-4f);
}

// The box has 24 points, not 8, because faces do not share corners, whose normals differ. A
// rounded face with 10 points a side has 9 * 9 cells of two triangles, and six faces make 972.
// With full radius it is 5 points and 4 * 4 cells; with radius 0 the plain box is left, whatever
// the segment count. The sphere's 13 * 9 points repeat one column at the seam, and its two pole
// rows have one triangle per slice: 12 * (2 * 6 + 2) = 168.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshPrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Box", [] { return MeshPrimitives::Box(Vec3(1, 2, 3)); }, 24, 12,
                      Vec3(1, 2, 3)},
        // 6 faces of (2 * 4 + 2)^2 points each.
        PrimitiveCase{"RoundedBox",
                      [] { return MeshPrimitives::RoundedBox(Vec3(2, 1, 1.5f), 0.2f, 4); }, 600,
                      972, Vec3(2, 1, 1.5f)},
        // A radius of half the smallest side leaves no flat cell across that side.
        PrimitiveCase{"RoundedBoxFullRadius",
                      [] { return MeshPrimitives::RoundedBox(Vec3(1), 0.5f, 2); }, 6 * 25, 6 * 32,
                      Vec3(1)},
        PrimitiveCase{"RoundedBoxNoRadius",
                      [] { return MeshPrimitives::RoundedBox(Vec3(1), 0.0f, 3); }, 24, 12, Vec3(1)},
        PrimitiveCase{"Cylinder", [] { return MeshPrimitives::Cylinder(0.5f, 2.0f, 16); },
                      4 * 16 + 6, 4 * 16, Vec3(1, 2, 1)},
        PrimitiveCase{"Sphere", [] { return MeshPrimitives::Sphere(1.0f, 12, 8); }, 13 * 9,
                      2 * 12 * 7, Vec3(2, 2, 2)},
        PrimitiveCase{"Plane", [] { return MeshPrimitives::Plane(Vec2(4, 2), 3); }, 16, 18,
                      Vec3(4, 0, 2)}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& param) {
      return std::string(param.param.name);
    });

TEST(MeshPrimitives, RoundedBoxCornersAreRound) {
  const auto mesh = MeshPrimitives::RoundedBox(Vec3(2), 0.5f, 4);
  // Every point lies at the radius from the inner box it rounds.
  for (const Vec3& v : mesh->vertices) {
    // The inner box reaches 1 - 0.5 = 0.5 from the centre, and clamping finds its point nearest to
    // v. A point (1, 0, 0) on a flat side gives (0.5, 0, 0), again 0.5 away, so flat sides pass as
    // well as corners.
    const Vec3 core = glm::clamp(v, Vec3(-0.5f), Vec3(0.5f));
    EXPECT_NEAR(glm::length(v - core), 0.5f, 1e-4f);
  }
}

TEST(MeshFile, ReadsBackWhatItWrites) {
  const auto box = MeshPrimitives::Box(Vec3(1, 2, 3));
  std::string error;
  const auto read = MeshFile::Parse(MeshFile::ToText(*box), "box.json", "box", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->name, "box");
  // Compared without a tolerance: the text has to give back exactly the same numbers.
  EXPECT_EQ(read->vertices, box->vertices);
  EXPECT_EQ(read->normals, box->normals);
  EXPECT_EQ(read->uvs, box->uvs);
  EXPECT_EQ(read->indices, box->indices);
}

TEST(MeshFile, ComputesMissingNormals) {
  std::string error;
  const auto mesh = MeshFile::Parse(
      R"({"format": "plugs-mesh", "version": 1, "vertices": [[0,0,0],[0,0,1],[1,0,0]], "indices": [0,1,2]})",
      "t.json", "t", error);
  ASSERT_TRUE(mesh) << error;
  ASSERT_EQ(mesh->normals.size(), 3u);
  // The edges from the first corner are (0, 0, 1) and (1, 0, 0), and their cross product in that
  // order is (0, 1, 0). Swapping two indices would turn the normal down.
  EXPECT_EQ(mesh->normals[0], Vec3(0, 1, 0));
}

TEST(MeshFile, RefusesBadFilesWithThePlace) {
  // The valid start shared by most cases, so that they fail for the fault under test and not for a
  // missing header.
  const std::string head = R"("format": "plugs-mesh", "version": 1, )";
  struct Case {
    std::string text;
    const char* expected;
  };
  // Paths count from 0, so /vertices/0/1 is the second number of the first vertex. An index equal
  // to the vertex count is already out of range: three vertices allow 0 to 2. As with materials,
  // 1e39 is too large for a float and -1e999 for a double as well. The last text nests 5000
  // arrays, far over the limit of 1000, and must end in a message like the others.
  const Case cases[] = {
      {"{" + head + R"("vertices": [[0,0,0]], "indices": [0, 0)", "not valid JSON"},
      {R"({"format": "obj", "version": 1, "vertices": [], "indices": []})",
       "at /format: expected \"format\""},
      {R"({"format": "plugs-mesh", "version": 2, "vertices": [], "indices": []})",
       "at /version: expected \"version\": 1"},
      {"{" + head + R"("vertices": [[0,0,0]]})", "expected \"indices\""},
      {"{" + head + R"("vertices": [[0,0,0],[1,0]], "indices": []})",
       "at /vertices/1: expected an array of 3 numbers"},
      {"{" + head + R"("vertices": [[0,"a",0]], "indices": []})",
       "at /vertices/0/1: expected a finite number"},
      {"{" + head + R"("vertices": [[0,0,0]], "indices": [0, -1, 0]})",
       "at /indices/1: expected a vertex index"},
      {"{" + head + R"("vertices": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0, 1, 3]})",
       "index 2 is 3 but there are only 3 vertices"},
      {"{" + head + R"("vertices": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0, 1]})",
       "not a whole number of triangles"},
      {"{" + head + R"("vertices": [[0,0,0]], "normals": [], "uvs": [[0,0],[1,1]], "indices": []})",
       "2 uvs for 1 vertices"},
      {"{" + head + R"("vertices": [[0,0,0]], "normals": [[0,0,0]], "indices": []})",
       "normal 0 has no direction"},
      {"{" + head + R"("vertices": [], "indices": [], "colours": []})", "at /colours: unknown key"},
      {"{" + head + R"("vertices": [[0,1e39,0]], "indices": []})",
       "at /vertices/0/1: expected a finite number within the range of a float, found 1e+39"},
      {"{" + head + R"("vertices": [[0,0,-1e999]], "indices": []})",
       "at /vertices/0/2: the number -1e999 is too large for any value"},
      {"{" + head + R"("vertices": [], "indices": [], "indices": [0]})",
       "at /indices: the key appears twice in this object"},
      {"{" + head + R"("vertices": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
       "values are nested more than 1000 levels deep"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MeshFile::Parse(c.text, "plug.json", "plug", error)) << c.text;
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with the file name.
    EXPECT_EQ(error.rfind("plug.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(MeshFile, RefusesWhatIsNoFile) {
  // A directory, and a device that can be opened but never ends. The loader must tell what they
  // are instead of reading until the data runs out.
  for (const char* path : {"/", "/dev/zero"}) {
    std::string error;
    EXPECT_FALSE(MeshFile::Load(path, error)) << path;
    EXPECT_EQ(error.rfind(std::string(path) + ": this is ", 0), 0u) << error;
  }
}

TEST(MeshFile, NamesAMissingFile) {
  std::string error;
  // A missing file gives an empty result and a message with its path.
  EXPECT_FALSE(MeshFile::Load("/nonexistent/plug.json", error));
  EXPECT_NE(error.find("/nonexistent/plug.json: cannot be opened"), std::string::npos) << error;
}

}  // namespace
