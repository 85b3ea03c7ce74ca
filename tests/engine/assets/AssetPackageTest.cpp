// Asset packages: the manifest's dependency walk, the names the store accepts,
// opening package files, and loads that are served on a later frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../storage/TempDir.h"
#include "engine/assets/AssetPackageKinds.h"
#include "engine/assets/AssetPackageManifest.h"
#include "engine/assets/AssetPackageStore.h"
#include "engine/core/Engine.h"
#include "engine/fields/ContentLimits.h"
#include "engine/fields/FieldCodec.h"

namespace {

// The smallest possible asset type, so that the tests exercise packages rather than any real
// asset's format.
struct Note {
  std::string text;
};

// The registered function turns an asset's "data" value into the object. What it throws comes back
// as the load's error text: data 5 makes LoadAsset return nothing and report "expected a text".
engine::AssetPackageKinds NoteKinds() {
  engine::AssetPackageKinds kinds;
  kinds.Register<Note>("note", [](const nlohmann::json& data) {
    if (!data.is_string()) throw engine::FieldError("expected a text");
    return std::make_shared<Note>(Note{data.get<std::string>()});
  });
  return kinds;
}

// Creates missing parent folders and replaces an existing file. The stream is a temporary, closed
// at the end of its statement, so the text is on disk before a test opens the package.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// C names B before A, but B needs A, so the full walk gives A, B while the direct list keeps the
// declared order. A has no entry of its own and still appears; an unknown name gives an empty
// list.
TEST(AssetPackageManifestTest, AllDependenciesComeBeforeWhatNeedsThem) {
  engine::AssetPackageManifest manifest;
  manifest.SetDependencies("C", {"B", "A"});
  manifest.SetDependencies("B", {"A"});
  EXPECT_EQ(manifest.GetAllDependencies("C"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(manifest.GetDirectDependencies("C"), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(manifest.GetAllDependencies("unknown").empty());
}

TEST(AssetPackageManifestTest, ACycleListsEachPackageOnceAndNeverTheOneAskedAbout) {
  engine::AssetPackageManifest manifest;
  manifest.SetDependencies("A", {"B"});
  // B names both the package asked about and itself. Neither link may add an entry, so the walk
  // from A yields B alone.
  manifest.SetDependencies("B", {"A", "B"});
  EXPECT_EQ(manifest.GetAllDependencies("A"), (std::vector<std::string>{"B"}));
}

// A chain far deeper than the call stack could walk: read in code it is walked
// without recursion; read from a file it is refused by name before anything opens.
TEST(AssetPackageManifestTest, ADeepChainIsWalkedInCodeAndRefusedInAFile) {
  // Entries p0 to p99999 each need the next, and p100000 is only ever named. The walk from p0
  // therefore finds 100,000 packages, deepest first: p100000 at the front, p1 at the back.
  constexpr int kChain = 100'000;
  engine::AssetPackageManifest manifest;
  nlohmann::json packages = nlohmann::json::object();
  for (int i = 0; i < kChain; ++i) {
    const std::string name = "p" + std::to_string(i), next = "p" + std::to_string(i + 1);
    manifest.SetDependencies(name, {next});
    // A one-element brace list becomes a JSON array, the form a manifest file uses for
    // dependencies.
    packages[name] = {next};
  }
  const std::vector<std::string> all = manifest.GetAllDependencies("p0");
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kChain));
  EXPECT_EQ(all.front(), "p" + std::to_string(kChain));
  EXPECT_EQ(all.back(), "p1");
  try {
    engine::AssetPackageManifest::FromJson({{"packages", packages}});
    ADD_FAILURE() << "accepted";
  } catch (const engine::FieldError& e) {
    // The error points at the package whose chain is too long, here the chain's start.
    EXPECT_EQ(e.Pointer(), "/packages/p0");
    EXPECT_NE(std::string(e.what()).find("at most 64"), std::string::npos) << e.what();
  }
  // The longest chain the file may hold still reads, cycles included.
  nlohmann::json fits = nlohmann::json::object();
  // Makes kMaxPackageChain links from q0 to the last package, which then points back to q0. Going
  // round the loop must not count as a longer chain.
  for (int i = 0; i < engine::kMaxPackageChain; ++i)
    fits["q" + std::to_string(i)] = {"q" + std::to_string(i + 1)};
  fits["q" + std::to_string(engine::kMaxPackageChain)] = {"q0"};
  EXPECT_NO_THROW(engine::AssetPackageManifest::FromJson({{"packages", fits}}));
}

TEST(AssetPackageManifestTest, BadManifestDataIsRefusedWithItsPlace) {
  // The pointer leads to the offending value, down to an array index such as /packages/A/0. It is
  // empty when the fault lies with the document itself, as when "packages" is absent.
  const struct {
    const char* json;
    const char* pointer;
  } cases[] = {{R"({"packages": {"A": "B"}})", "/packages/A"},
               {R"({"packages": {"A": [1]}})", "/packages/A/0"},
               {R"({"packages": []})", "/packages"},
               {R"({})", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      engine::AssetPackageManifest::FromJson(nlohmann::json::parse(c.json));
      ADD_FAILURE() << "accepted";
    } catch (const engine::FieldError& e) {
      EXPECT_EQ(e.Pointer(), c.pointer);
    }
  }
}

TEST(AssetPackageStoreTest, NamesThatLeaveTheFolderAreRefused) {
  // Judged on the name alone, with no file involved. Empty and "." segments are refused even
  // though they would stay inside the folder, as are backslashes and drive letters.
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {{"_data/playerdata.asset", true},
               {"StreamingAssets", true},
               {"a/b/c", true},
               {"../outside", false},
               {"a/../../outside", false},
               {"/etc/passwd", false},
               {"\\server\\share", false},
               {"C:/Windows", false},
               {"a//b", false},
               {"a/./b", false},
               {"a/", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // CheckPackageName returns the reason for a refusal, so an empty result means the name is
    // accepted.
    EXPECT_EQ(engine::AssetPackageStore::CheckPackageName(c.name).empty(), c.accepted);
  }
}

// Member order matters: the store holds a pointer to kinds and is owned by engine. Members are
// destroyed in reverse, so the engine and its store go before the kinds and the folder.
class AssetPackageFileTest : public ::testing::Test {
 protected:
  storage_test::TempDir dir;
  engine::AssetPackageKinds kinds = NoteKinds();
  engine::Engine engine;
  engine::AssetPackageStore* store = nullptr;

  void SetUp() override {
    // The engine takes ownership; the raw pointer is only a shortcut, valid as long as the engine
    // lives.
    store = &engine.AddService<engine::AssetPackageStore>(
        std::make_unique<engine::AssetPackageStore>(dir.Path(), &kinds));
  }
};

TEST_F(AssetPackageFileTest, AnAssetIsLoadedByNameAndType) {
  WriteFile(dir / "notes/a.pkg",
            R"({"package": "notes/a.pkg", "assets": {"Hello": {"kind": "note", "data": "hi"}}})");
  std::string error;
  auto package = store->Open("notes/a.pkg", error);
  ASSERT_TRUE(package) << error;
  engine::PackagedAsset asset = package->LoadAsset("Hello", error);
  ASSERT_TRUE(asset) << error;
  EXPECT_EQ(asset.As<Note>()->text, "hi");
  EXPECT_EQ(asset.kind, "note");
  // Asking with a C++ type adds a check: the name exists, but a Note is not an int, so the result
  // is empty.
  EXPECT_FALSE(package->LoadAsset("Hello", std::type_index(typeid(int)), error));
  EXPECT_NE(error.find("not of the type"), std::string::npos) << error;
  // For an unknown name the error quotes the names the package does hold.
  EXPECT_FALSE(package->LoadAsset("Missing", error));
  EXPECT_NE(error.find("\"Hello\""), std::string::npos) << error;
}

TEST_F(AssetPackageFileTest, BrokenFilesAreRefusedWithWhatWasWrong) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{", "a.pkg"},
      {R"({"assets": []})", "expected a package"},
      {R"({"assets": {"X": {"data": 1}}})", "/assets/X"},
      {R"({"assets": {"X": {"kind": "sound", "data": 1}}})", "unknown asset kind \"sound\""}};
  // Each case overwrites the same file, so every Open must read it afresh. An unknown or absent
  // kind already fails here, before any asset is loaded.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(dir / "a.pkg", c.text);
    std::string error;
    EXPECT_FALSE(store->Open("a.pkg", error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(store->Open("none.pkg", error));
  EXPECT_NE(error.find("no file"), std::string::npos) << error;
  EXPECT_FALSE(store->Open("../a.pkg", error));
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
}

// Both assets have a known kind, so the package opens; the data is converted only when an asset is
// loaded. The earlier failure must not spoil the load of its neighbour.
TEST_F(AssetPackageFileTest, BadAssetDataFailsItsLoadOnly) {
  WriteFile(dir / "a.pkg", R"({"assets": {"Bad": {"kind": "note", "data": 5},
                                          "Good": {"kind": "note", "data": "ok"}}})");
  std::string error;
  auto package = store->Open("a.pkg", error);
  ASSERT_TRUE(package) << error;
  EXPECT_FALSE(package->LoadAsset("Bad", error));
  EXPECT_NE(error.find("expected a text"), std::string::npos) << error;
  EXPECT_TRUE(package->LoadAsset("Good", error));
}

TEST_F(AssetPackageFileTest, AnAsyncLoadIsServedOnALaterFrame) {
  WriteFile(dir / "a.pkg", R"({"assets": {"Hello": {"kind": "note", "data": "hi"}}})");
  std::string error;
  auto package = store->Open("a.pkg", error);
  ASSERT_TRUE(package) << error;
  // Passing std::nullopt asks for the asset without a type check.
  auto request = package->LoadAssetAsync("Hello", std::nullopt);
  auto missing = package->LoadAssetAsync("Nope", std::nullopt);
  EXPECT_FALSE(request->IsDone());
  engine.Frame(0.02);
  // Requests made before a frame stay pending through it and are served in the next.
  EXPECT_FALSE(request->IsDone()) << "not in the first frame's serving";
  engine.Frame(0.02);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Asset().As<Note>()->text, "hi");
  // A failed load also counts as done, so a waiting caller is released and must look at the asset
  // or the error.
  ASSERT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Asset());
  EXPECT_FALSE(missing->Error().empty());
}

TEST_F(AssetPackageFileTest, ClosingEndsWaitingLoadsEmptyAndRefusesLaterOnes) {
  WriteFile(dir / "a.pkg", R"({"assets": {"Hello": {"kind": "note", "data": "hi"}}})");
  std::string error;
  auto package = store->Open("a.pkg", error);
  ASSERT_TRUE(package) << error;
  engine::PackagedAsset kept = package->LoadAsset("Hello", error);
  auto request = package->LoadAssetAsync("Hello", std::nullopt);
  EXPECT_EQ(store->OpenCount(), 1u);
  // No frame runs after this call: closing itself finishes the pending request, with an empty
  // asset. The package handle still exists but refuses further loads.
  store->CloseAll(true);
  EXPECT_EQ(store->OpenCount(), 0u);
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Asset());
  EXPECT_FALSE(package->LoadAsset("Hello", error));
  EXPECT_EQ(kept.As<Note>()->text, "hi");  // what a caller holds stays valid
}

}  // namespace
