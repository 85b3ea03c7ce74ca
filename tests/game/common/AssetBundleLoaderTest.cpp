// The asset bundle loader: dependencies opened first and cached, unloading,
// names from the manifest that would leave the packages folder, a missing
// main package, loads over later frames, and the shipped player data package.

#include "game/common/AssetBundleLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../engine/storage/TempDir.h"
#include "engine/assets/AssetPackageKinds.h"
#include "engine/assets/AssetPackageStore.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldCodec.h"
#include "game/common/NameCode.h"
#include "game/progression/CreatePlayerData.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

// The smallest possible asset type, so that these tests depend on no real game asset.
struct Note {
  std::string text;
};

// Builds the text of a package with one note in it: Package("a", "x") gives an asset "a" of kind
// "note" with the data "x". Nothing is escaped, so neither argument may hold a quote or a
// backslash.
std::string Package(const std::string& assetName, const std::string& text) {
  return R"({"assets": {")" + assetName + R"(": {"kind": "note", "data": ")" + text + R"("}}})";
}

// The order of the members matters. The store owned by the engine keeps a pointer to kinds, and
// members are destroyed in reverse, so the engine goes before kinds and before the folder its
// packages are read from.
class AssetBundleLoaderTest : public ::testing::Test {
 protected:
  storage_test::TempDir dir;
  engine::AssetPackageKinds kinds;
  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
  AssetBundleLoader* loader = nullptr;

  // The note kind is registered and the store added before the loader joins the scene, so the
  // loader wakes with a store to take its base path from.
  void SetUp() override {
    kinds.Register<Note>("note", [](const nlohmann::json& data) {
      return std::make_shared<Note>(Note{data.get<std::string>()});
    });
    engine.AddService<engine::AssetPackageStore>(
        std::make_unique<engine::AssetPackageStore>(dir.Path(), &kinds));
    loader = engine.GetScene().CreateRoot("Loader")->AddComponent<AssetBundleLoader>();
  }

  // Replaces a file of the same name, which the tests use to change a package between two loads.
  // The stream is a temporary and closes at the end of its statement, so a load that follows sees
  // the whole text.
  void Write(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // Takes a JSON object that maps a package name to the packages it needs: {"B": ["A"], "A": []}
  // makes B depend on A. The result is the main package, which the loader reads to find
  // dependencies.
  void WriteManifest(const std::string& packages) {
    Write("StreamingAssets", R"({"assets": {"AssetBundleManifest": {"kind": "manifest", "data":
                                 {"packages": )" +
                                 packages + "}}}}");
  }
};

TEST_F(AssetBundleLoaderTest, TheLoaderIsTheProgramsOneOnceAwake) {
  EXPECT_EQ(AssetBundleLoader::Instance(), loader);
  EXPECT_EQ(loader->basePath(), dir.Path().string());
}

TEST_F(AssetBundleLoaderTest, ADependencyIsOpenedFirstAndReusedLater) {
  WriteManifest(R"({"B": ["A"], "A": []})");
  Write("A", Package("a", "from A"));
  Write("B", Package("b", "from B"));

  std::shared_ptr<Note> b = loader->LoadAssetBundle<Note>("B", "b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text, "from B");
  // The test asked for B alone; A is in the cache because the manifest lists it as a dependency of
  // B.
  ASSERT_TRUE(loader->abCache.contains("A"));
  const auto cachedA = loader->abCache.at("A");
  ASSERT_TRUE(cachedA);

  // A changed on disk after it was opened: a later load still reads the cached A.
  Write("A", Package("a", "changed"));
  EXPECT_EQ(loader->LoadABPackage("A"), cachedA);
  EXPECT_EQ(loader->LoadAssetBundle<Note>("A", "a")->text, "from A");
}

TEST_F(AssetBundleLoaderTest, UnloadingANameThatIsNotCachedDoesNothing) {
  WriteManifest(R"({"A": []})");
  Write("A", Package("a", "x"));
  ASSERT_TRUE(loader->LoadABPackage("A"));
  loader->AssetBundleUnLoad("NotThere");
  EXPECT_EQ(loader->abCache.size(), 1u);
  EXPECT_TRUE(loader->mainAB);
  loader->AssetBundleUnLoad("A");
  EXPECT_TRUE(loader->abCache.empty());
  EXPECT_TRUE(loader->mainAB) << "the main package is not affected";
}

TEST_F(AssetBundleLoaderTest, AfterUnloadingAllTheMainPackageAndManifestAreOpenedAgain) {
  WriteManifest(R"({"A": []})");
  Write("A", Package("a", "x"));
  ASSERT_TRUE(loader->LoadABPackage("A"));
  // Taken before the unloading, which empties the loader's own member, so that the manifest read
  // later can be compared with it.
  const auto firstManifest = loader->mainManifest;
  loader->AssetBundleUnLoadAll();
  EXPECT_TRUE(loader->abCache.empty());
  EXPECT_FALSE(loader->mainAB);
  EXPECT_FALSE(loader->mainManifest);

  // The new manifest gives A a dependency it did not have before. Extra can reach the cache only
  // if the main package was read from disk again.
  WriteManifest(R"({"A": ["Extra"]})");
  Write("Extra", Package("e", "y"));
  ASSERT_TRUE(loader->LoadABPackage("A"));
  EXPECT_NE(loader->mainManifest, firstManifest);
  EXPECT_TRUE(loader->abCache.contains("Extra")) << "the new manifest was read";
}

// A failed open leaves an entry with an empty value, so contains() is true while the package is
// null. That entry answers later requests even once the file exists; unloading the name removes it
// and lets the next load try the disk.
TEST_F(AssetBundleLoaderTest, APackageThatFailedToOpenIsCachedEmptyUntilUnloaded) {
  WriteManifest(R"({"A": []})");
  EXPECT_FALSE(loader->LoadABPackage("A"));
  ASSERT_TRUE(loader->abCache.contains("A"));
  EXPECT_FALSE(loader->abCache.at("A"));
  Write("A", Package("a", "x"));
  EXPECT_FALSE(loader->LoadABPackage("A")) << "not tried again";
  loader->AssetBundleUnLoad("A");
  EXPECT_TRUE(loader->LoadABPackage("A"));
}

// A refused dependency is skipped without failing the package that named it: A and Fine still
// load. Refused names get no cache entry at all, unlike a package that was tried and failed to
// open, which would leave an empty one.
TEST_F(AssetBundleLoaderTest, DependencyNamesThatLeaveTheFolderAreRefused) {
  const std::string outside = (dir.Path().parent_path() / "outside-package").string();
  WriteManifest(R"({"A": ["../escape", ")" + outside + R"(", "Fine"]})");
  Write("A", Package("a", "x"));
  Write("Fine", Package("f", "y"));
  // A valid package really lies at the escaping path, so its absence from the cache comes from the
  // check of the name and not from a missing file.
  std::ofstream(dir.Path().parent_path() / "escape") << Package("e", "z");
  ASSERT_TRUE(loader->LoadABPackage("A"));
  EXPECT_FALSE(loader->abCache.contains("../escape"));
  EXPECT_FALSE(loader->abCache.contains(outside));
  EXPECT_TRUE(loader->abCache.contains("Fine"));
  EXPECT_TRUE(log.ContainsFragment("\"../escape\""));
  EXPECT_TRUE(log.ContainsFragment("is absolute"));
  // The file lies beside the temporary folder and not in it, so it is removed by hand.
  std::filesystem::remove(dir.Path().parent_path() / "escape");

  // The same rule holds for a name passed in directly, and there the whole load fails.
  EXPECT_FALSE(loader->LoadABPackage("../A"));
  EXPECT_TRUE(log.ContainsFragment("refused to load"));
}

// Without the main package there is no manifest to give the dependencies, so the load stops before
// A is opened. A therefore gets no cache entry, although its file exists.
TEST_F(AssetBundleLoaderTest, AMissingMainPackageFailsTheLoadWithALogLine) {
  Write("A", Package("a", "x"));
  EXPECT_FALSE(loader->LoadABPackage("A"));
  EXPECT_FALSE(loader->LoadAssetBundle("A", "a"));
  EXPECT_TRUE(log.ContainsFragment("main package \"StreamingAssets\""));
  EXPECT_FALSE(loader->abCache.contains("A"));

  // A main package without its manifest fails the same way.
  loader->AssetBundleUnLoadAll();
  // This main package opens, but the asset in it is not the manifest, so the failure comes one
  // step later and has its own log line.
  Write("StreamingAssets", Package("NotTheManifest", "x"));
  log.Clear();
  EXPECT_FALSE(loader->LoadABPackage("A"));
  EXPECT_TRUE(log.ContainsFragment("gives no manifest"));
}

// Opening the package is immediate and only the callback is put off. A missing asset or a missing
// package drops the callback instead of calling it with an empty value, so a caller must not wait
// for it. The callbacks write to heard by reference, so it has to outlive the frames below.
TEST_F(AssetBundleLoaderTest, AsyncLoadsCallBackOnALaterFrameOrNotAtAll) {
  WriteManifest(R"({"A": []})");
  Write("A", Package("a", "x"));
  std::vector<std::string> heard;
  loader->LoadAssetBundleAsync<Note>(
      "A", "a", [&](std::shared_ptr<Note> note) { heard.push_back(note ? note->text : "null"); });
  loader->LoadAssetBundleAsync("A", "missing",
                               [&](engine::PackagedAsset) { heard.push_back("missing"); });
  loader->LoadAssetBundleAsync("NoSuchPackage", "a",
                               [&](engine::PackagedAsset) { heard.push_back("no package"); });
  EXPECT_TRUE(loader->abCache.contains("A")) << "the package opens at once";
  EXPECT_TRUE(heard.empty());
  for (int i = 0; i < 3; ++i) engine.Frame(0.02);
  EXPECT_EQ(heard, (std::vector<std::string>{"x"}));
}

// A typed load checks the type and gives null on a mismatch. The untyped load succeeds on the same
// asset and leaves the check to Is.
TEST_F(AssetBundleLoaderTest, ATypedLoadOfTheWrongTypeGivesNothing) {
  WriteManifest(R"({"A": []})");
  Write("A", Package("a", "x"));
  EXPECT_FALSE(loader->LoadAssetBundle<int>("A", "a"));
  EXPECT_TRUE(loader->LoadAssetBundle("A", "a").Is<Note>());
}

// Reads the real content folder through a store that is given no table of kinds, after the player
// data kind has been registered.
TEST(ShippedPackagesTest, ThePlayerDataPackageLoadsWithItsThreeTracks) {
  CreatePlayerData::RegisterPackageKind();
  testsupport::StandardTestEngine engine;
  const auto folder =
      std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content" / "packages";
  engine.AddService<engine::AssetPackageStore>(std::make_unique<engine::AssetPackageStore>(folder));
  auto* loader = engine.GetScene().CreateRoot("Loader")->AddComponent<AssetBundleLoader>();
  auto data = loader->LoadAssetBundle<CreatePlayerData>(NameCode::AB_PlayerData, "PlayerData");
  ASSERT_TRUE(data);
  data->Init();
  for (UpgradeType type :
       {UpgradeType::PlayerSpeed, UpgradeType::PlayerCapacity, UpgradeType::PlayerIncome}) {
    SCOPED_TRACE(UpgradeTypeName(type));
    // A track can be present as a key and still be null, so the pointer is asserted before its
    // size is read.
    ASSERT_TRUE(data->playerDatas.at(type));
    EXPECT_GE(data->playerDatas.at(type)->size(), 2u);
  }
}

}  // namespace
}  // namespace game
