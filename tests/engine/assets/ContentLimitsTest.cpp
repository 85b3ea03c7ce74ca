#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/fields/ContentLimits.h"
#include "engine/fields/StrictJson.h"
#include "engine/storage/TempDir.h"

// Files that would crash the game or exhaust the machine if read naively: very
// deep nesting, chains of prefabs read inside one another, prefabs that copy
// each other twice over, and paths that are no content files at all. The big
// fixtures are made here rather than kept as files.

namespace assets_test {
namespace {

using namespace engine;
using storage_test::TempDir;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

/// "P007" for ("P", 7, 3).
std::string Numbered(const char* prefix, int number, std::size_t width) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return prefix + digits;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// --- deep JSON ----------------------------------------------------------------------

TEST(StrictJsonLimits, NestingUpToTheLimitIsRead) {
  EXPECT_NO_THROW(ParseStrictJson(Repeat("[", kMaxJsonDepth) + Repeat("]", kMaxJsonDepth)));
}

TEST_F(AssetsTest, DeepOrOverflowingValuesAreRefusedWhereTheyAre) {
  const std::string tooDeep = ": values are nested more than " + std::to_string(kMaxJsonDepth) +
                              " levels deep; flatten the data";
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // what follows "x.json: "
  };
  const Case cases[] = {
      {"an array 100,000 deep",
       R"({"nodes": [], "collisionMatrix": )" + Repeat("[", 100'000) + Repeat("]", 100'000) + "}",
       "/collisionMatrix" + Repeat("/0", kMaxJsonDepth - 1) + tooDeep},
      {"objects deep inside a field",
       R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "span": )" +
           Repeat(R"({"a": )", 2000) + "1" + Repeat("}", 2000) + "}]}]}",
       "/nodes/0/components/0/span" + Repeat("/a", kMaxJsonDepth - 5) + tooDeep},
      {"a number past a double",
       R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "speed": 1e999}]}]})",
       "/nodes/0/components/0/speed: the number 1e999 is too large for any value; write a "
       "smaller one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SceneLoadResult result = loader.LoadSceneText(c.text, "x.json");
    EXPECT_EQ(result.error, "x.json: " + c.message);
    EXPECT_TRUE(engine.GetScene().Roots().empty());
  }
}

// --- paths that are no content files ------------------------------------------------

TEST_F(AssetsTest, OnlyRegularFilesOfASaneSizeAreRead) {
  TempDir dir;
  const std::string fifo = (dir / "pipe.json").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = (dir / "huge.json").string();
  WriteFile(huge, "");
  std::filesystem::resize_file(huge, kMaxContentFileBytes + 1);  // sparse: takes no disk
  const std::string missing = (dir / "missing.json").string();

  struct Case {
    std::string path;
    std::string message;  // what follows "<path>: "
  };
  const Case cases[] = {
      {dir.Path().string(), "this is a folder, not a file; name a file inside it"},
      {"/dev/zero",
       "this is not a regular file (a device, a pipe or a socket); name a content file"},
      {fifo, "this is not a regular file (a device, a pipe or a socket); name a content file"},
      {huge,
       "the file holds 67108865 bytes, more than the 64 MiB a content file may hold; check "
       "that this is the file meant"},
      {missing, "cannot open the file: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(loader.LoadScene(c.path).error, c.path + ": " + c.message);
    EXPECT_EQ(loader.LoadPrefab(c.path).error, c.path + ": " + c.message);
  }
}

// --- prefabs read inside one another ------------------------------------------------

class PrefabChainTest : public AssetsTest {
 protected:
  /// Writes prefabs/<name>.json whose root holds `children` (JSON node objects).
  void WritePrefab(const std::string& name, const std::vector<std::string>& children) {
    std::string list;
    for (const std::string& child : children) list += (list.empty() ? "" : ", ") + child;
    WriteFile(PathOf(name), R"({"root": {"children": [)" + list + "]}}");
  }
  std::string PathOf(const std::string& name) const {
    return (dir / ("prefabs/" + name + ".json")).string();
  }
  TempDir dir;
};

struct ChainCase {
  const char* name;
  int length;
  // Whether the file names run from the outermost prefab inwards (so every
  // prefab is first met inside another) or from the innermost out (so every
  // one is already read when another copies it).
  bool outermostFirst;
};

void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

class PrefabChain : public PrefabChainTest, public ::testing::WithParamInterface<ChainCase> {};

// Link i of the chain holds a copy of link i + 1, so link i is length - i levels
// deep. Every link deeper than the limit is refused, and only those, whatever
// order the files are read in.
TEST_P(PrefabChain, IsJudgedByEachPrefabsOwnDepth) {
  const ChainCase& c = GetParam();
  const auto nameOf = [&c](int link) {
    return Numbered("P", c.outermostFirst ? link : c.length - 1 - link, 3);
  };
  for (int link = 0; link < c.length; ++link) {
    std::vector<std::string> children;
    if (link + 1 < c.length)
      children.push_back(R"({"name": "Next", "prefab": ")" + nameOf(link + 1) + "\"}");
    WritePrefab(nameOf(link), children);
  }

  const ContentLoadReport report = library.LoadContent(dir.Path());

  const int refused = c.length - kMaxNodeDepth;
  std::set<std::string> expectedLoaded;
  for (int link = refused; link < c.length; ++link) expectedLoaded.insert(nameOf(link));
  const std::vector<std::string> names = library.PrefabNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expectedLoaded);
  ASSERT_EQ(report.errors.size(), static_cast<std::size_t>(refused));

  // The deepest refused link says why; every link holding it points at that reason.
  const int deepest = refused - 1;
  const std::string reason = PathOf(nameOf(deepest)) +
                             ": /root/children/0/prefab: a copy of prefab \"" +
                             nameOf(deepest + 1) +
                             "\" here (200 levels deep itself) nests nodes more than 200 levels "
                             "deep; flatten the tree";
  EXPECT_EQ(library.PrefabFailure(nameOf(deepest)), reason);
  EXPECT_EQ(library.PrefabFailure(nameOf(0)), PathOf(nameOf(0)) +
                                                  ": /root/children/0/prefab: prefab \"" +
                                                  nameOf(1) + "\" was refused: " + reason);
  EXPECT_TRUE(engine.GetScene().Roots().empty());
  EXPECT_EQ(library.NodeLevel(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chains, PrefabChain,
                         ::testing::Values(ChainCase{"outermost_first", 250, true},
                                           ChainCase{"innermost_first", 250, false},
                                           // Overflowed the stack when each read began at 0.
                                           ChainCase{"six_hundred_files", 600, true}));

TEST_F(PrefabChainTest, APrefabMetDeepInsideATooDeepChainIsNotBlamedForIt) {
  // "A000" .. "A159" each hold the next, the last holds "Leaf", itself 50 levels
  // deep; "Shelf" holds "Leaf" too. Only the links too deep with Leaf in them fail.
  for (int i = 0; i < 160; ++i) {
    WritePrefab(Numbered("A", i, 3), {R"({"name": "Next", "prefab": ")" +
                                      (i == 159 ? "Leaf" : Numbered("A", i + 1, 3)) + "\"}"});
  }
  WritePrefab("Leaf", {Repeat(R"({"name": "N", "children": [)", 48) + R"({"name": "N"})" +
                       Repeat("]}", 48)});
  WritePrefab("Shelf", {R"({"name": "Leaf", "prefab": "Leaf"})"});

  const ContentLoadReport report = library.LoadContent(dir.Path());

  EXPECT_EQ(report.errors.size(), 10u);  // A000 .. A009: 201 to 210 levels deep
  EXPECT_NE(library.FindPrefab("Leaf"), nullptr);
  EXPECT_NE(library.FindPrefab("Shelf"), nullptr);
  EXPECT_NE(library.FindPrefab("A010"), nullptr);
  EXPECT_EQ(library.FindPrefab("A009"), nullptr);
}

// --- prefabs that copy each other twice over ---------------------------------------

TEST_F(PrefabChainTest, CopiesThatDoubleAtEveryLevelMeetTheNodeLimit) {
  // D00 is one node; Dk holds two copies of D(k-1): 2^(k+1) - 1 nodes.
  // Twenty files would make two million nodes.
  for (int k = 0; k <= 20; ++k) {
    std::vector<std::string> children;
    if (k > 0)
      for (const char* copy : {"L", "R"})
        children.push_back("{\"name\": \"" + std::string(copy) + "\", \"prefab\": \"" +
                           Numbered("D", k - 1, 2) + "\"}");
    WritePrefab(Numbered("D", k, 2), children);
  }

  const ContentLoadReport report = library.LoadContent(dir.Path());

  // D15 has 65,535 nodes; D16 would have 131,071.
  EXPECT_NE(library.FindPrefab("D15"), nullptr);
  EXPECT_EQ(library.PrefabFailure("D16"),
            PathOf("D16") +
                ": /root/children/1: the file makes more than 100000 nodes, copies of "
                "prefabs included; use fewer or smaller prefab copies");
  EXPECT_EQ(report.errors.size(), 5u);  // D16 .. D20
}

TEST_F(AssetsTest, ASceneOfTooManyCopiesIsRefused) {
  auto wide = Node::CreateDetached("Wide");
  for (int i = 0; i < 999; ++i) wide->AddChild(Node::CreateDetached("N"));
  library.AddPrefab("Wide", std::move(wide));  // 1,000 nodes
  const auto copies = [](int count) {
    std::string nodes;
    for (int i = 0; i < count; ++i)
      nodes += (i ? ", " : "") + std::string(R"({"name": "W", "prefab": "Wide"})");
    return R"({"nodes": [)" + nodes + "]}";
  };

  const SceneLoadResult result = loader.LoadSceneText(copies(101), "x.json");

  EXPECT_EQ(result.error,
            "x.json: /nodes/100: the file makes more than 100000 nodes, copies of prefabs "
            "included; use fewer or smaller prefab copies");
  EXPECT_TRUE(engine.GetScene().Roots().empty());
  const SceneLoadResult fewer = loader.LoadSceneText(copies(100), "x.json");
  EXPECT_TRUE(fewer) << "the count starts again with every file: " << fewer.error;
}

}  // namespace
}  // namespace assets_test
