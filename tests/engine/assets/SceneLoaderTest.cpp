/*
 * Loads scene and prefab files, short JSON texts and whole content folders, then checks the node
 * trees they give and the wording of each refusal. The registry, engine, library and loader come
 * from the shared AssetsTest fixture, so each test starts with an empty scene and its own library.
 * SceneFileTest first adds the assets that the files refer to by name, while ContentTest lets the
 * content folder bring them in. A successful load is judged by node identity, field values and the
 * recorded order of lifecycle calls. A refused one is judged by its error text and by what it
 * leaves in the scene or library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"

namespace assets_test {
namespace {

using namespace engine;

// Compares each axis within 1e-4, because angles converted from a quaternion rarely come back
// exact. A failure is reported at these lines rather than at the caller's.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A library holding what the test scenes name: the prefab "Socket", the material "Red".
class SceneFileTest : public AssetsTest {
 protected:
  // The base constructor has already registered the components and created the library. Both
  // assets must be in place before a load, since a file naming an unknown prefab or material is
  // refused.
  SceneFileTest() {
    socket = library.AddPrefab("Socket", Node::CreateDetached("Socket"));
    red = std::make_shared<TestMaterial>();
    library.Add<TestMaterial>("Red", red);
  }
  // A plain pointer to the node added to the library. Tests compare it by address, which shows
  // that a reference leads to that very prefab and not to an equal copy.
  Node* socket = nullptr;
  std::shared_ptr<TestMaterial> red;
};

TEST_F(SceneFileTest, ReadsNodesAndEveryKindOfField) {
  const SceneLoadResult result = loader.LoadScene(DataPath("scene/workshop.json"));
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.name, "Workshop");
  EXPECT_EQ(engine.GetScene().Name(), "Workshop");
  // The collision matrix comes back in the result as parsed JSON, so this compares values and not
  // the spacing of the text.
  EXPECT_EQ(result.collisionMatrix, Json::parse(R"({"pairs": [[6, 7]]})"));
  EXPECT_EQ(result.prefabs, std::vector<std::string>{"Socket"});
  // Paths are listed depth-first, so this checks parents and the order of siblings as well as the
  // names.
  EXPECT_EQ(ScenePaths(), (std::vector<std::string>{"Board", "Board/Pins", "Board/Pins/Left",
                                                    "Board/Pins/Right", "Lamp"}));

  Node* board = engine.GetScene().Find("Board");
  EXPECT_EQ(board->Tag(), "Board");
  EXPECT_EQ(board->Layer(), 7);
  ExpectNear(board->LocalPosition(), Vec3(1, 2, 3));
  ExpectNear(board->LocalEulerAngles(), Vec3(0, 90, 0));
  ExpectNear(board->LocalScale(), Vec3(2, 2, 2));
  Node* right = engine.GetScene().Find("Board/Pins/Right");
  EXPECT_FALSE(right->ActiveSelf());
  ASSERT_NE(right->GetComponent<Marker>(), nullptr);
  EXPECT_FALSE(right->GetComponent<Marker>()->Enabled());
  EXPECT_EQ(right->GetComponent<Marker>()->id, "R");

  const Probe& p = *board->GetComponent<Probe>();
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, -4);
  // 200 is above 127, so the value survives only if the byte is read as unsigned.
  EXPECT_EQ(p.small, 200);
  EXPECT_FLOAT_EQ(p.speed, 1.5f);
  // The label is not ASCII, so its bytes have to pass through the parser unchanged.
  EXPECT_EQ(p.label, "插头");
  ExpectNear(p.offset, Vec3(0.5f, 0, -1));
  // A two-digit hex channel is divided by 255: 80 in hex is 128, which gives about 0.502.
  EXPECT_NEAR(p.tint.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(p.tint.a, 1.0f);
  ExpectNear(EulerFromQuat(p.turn), Vec3(0, 0, 90));
  // Jump has the value 5, not 2, so a mode is matched by its registered name or number and not by
  // its position in the list.
  EXPECT_EQ(p.mode, Mode::Jump);
  EXPECT_EQ(p.numbers, (std::vector<int>{3, 1, 2}));
  // References are compared by address: the path written in the file must have become the node
  // that now lives in the scene.
  EXPECT_EQ(p.target.Get(), engine.GetScene().Find("Board/Pins/Left"));
  ASSERT_EQ(p.targets.size(), 2u);
  EXPECT_EQ(p.targets[0].Get(), board);
  // Lamp comes after Board in the tree, so this reference points forward, to a node outside
  // Board's own subtree.
  EXPECT_EQ(p.targets[1].Get(), engine.GetScene().Find("Lamp"));
  // A component reference also leads to a node, but yields the Marker found on it. A node without
  // one is refused, as missing-component.json shows.
  EXPECT_EQ(p.marker.Get(), right->GetComponent<Marker>());
  EXPECT_EQ(p.prefab.Get(), socket);
  EXPECT_EQ(p.material, red);
  // The defaults of the struct are 0 and 1, so of these two checks it is the upper end that shows
  // the object was read.
  EXPECT_FLOAT_EQ(p.span.from, 0.0f);
  EXPECT_FLOAT_EQ(p.span.to, 4.0f);
  // The setter stores the name of the node it receives, so "Lamp" proves that the reference was
  // resolved before the setter ran. An unresolved one would have left "none".
  EXPECT_EQ(p.seenBySetter, "Lamp");
}

// --- refused files --------------------------------------------------------------------

struct BadFile {
  const char* file;
  const char* message;  // what follows "<path>: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// Without it a failing case would be printed as raw bytes instead of its file name.
void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.file;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SceneFileTest.
class BadSceneFile : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSceneFile, IsRefusedWithWhereAndWhat) {
  const std::string path = DataPath(std::string("bad/") + GetParam().file);
  const SceneLoadResult result = loader.LoadScene(path);
  // The whole message is compared, so any change to the loader's wording has to be repeated in the
  // table.
  EXPECT_EQ(result.error, path + ": " + GetParam().message);
  EXPECT_TRUE(result.roots.empty());
  // The error is both returned and logged, with the same text.
  EXPECT_TRUE(log->Contains(result.error, LogLevel::Error));
  EXPECT_TRUE(engine.GetScene().Roots().empty());
}

// The names follow the order of registration in RegisterTestComponents, and "watch" is among them
// although it is a setter without a member of that name. A field added to Probe there must be
// added here too.
const char* const kProbeFields =
    "flag, count, small, speed, label, offset, tint, turn, mode, numbers, target, targets, marker, "
    "prefab, "
    "material, span, watch";

// Each entry runs as its own test. A message starts with the JSON path of the offending value, so
// "/nodes/0/components/0/offset/1" is the second number of the offset in the first component of
// the first node. Fields then add their type and name. A near miss such as "Prob" gets a
// suggestion, while "Lantern", which is close to nothing, gets the list of registered types.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneFile,
    ::testing::Values(
        BadFile{"syntax.json",
                "parse error at line 4, column 5: syntax error while parsing array - unexpected "
                "'{'; expected ']'"},
        BadFile{"empty.json",
                "parse error at line 1, column 1: syntax error while parsing value - unexpected "
                "end of input; "
                "expected '[', '{', or a literal"},
        BadFile{"duplicate-key.json",
                "/nodes/1/layer: the key appears twice in this object; keep one"},
        BadFile{"unknown-type.json",
                "/nodes/0/components/0/type: unknown component type \"Prob\" (close: Probe)"},
        BadFile{"unknown-type-far.json",
                "/nodes/0/components/0/type: unknown component type \"Lantern\"; registered types: "
                "Marker, Probe, "
                "Recorder"},
        BadFile{"wrong-type.json",
                "/nodes/0/components/0/speed: Probe.speed: expected a number, found \"fast\""},
        BadFile{"float-range.json",
                "/nodes/0/components/0/speed: Probe.speed: expected a number within the range of a "
                "float, found "
                "1e+300"},
        BadFile{"vector-element.json",
                "/nodes/0/components/0/offset/1: Probe.offset: expected a number, found \"a\""},
        BadFile{"colour.json",
                "/nodes/0/components/0/tint: Probe.tint: expected a colour \"#RRGGBB\" or "
                "\"#RRGGBBAA\", found "
                "\"#12345\""},
        BadFile{"whole-number-range.json",
                "/nodes/0/components/0/small: Probe.small: expected a whole number from 0 to 255, "
                "found 300"},
        BadFile{"bad-enum.json",
                "/nodes/0/components/0/mode: Probe.mode: expected one of Idle, Run, Jump (or its "
                "number), found "
                "\"Walk\""},
        BadFile{"enum-number.json",
                "/nodes/0/components/0/mode: Probe.mode: expected one of Idle, Run, Jump (or its "
                "number), found 3"},
        BadFile{"struct-field.json",
                "/nodes/0/components/0/span/form: Probe.span: unknown field \"form\" (close: "
                "from); fields: from, to"},
        BadFile{"dangling.json",
                "/nodes/0/components/0/target: Probe.target: dangling reference "
                "\"Board/Pins/Middle\": node \"Pins\" "
                "has no child \"Middle\" (children: Left)"},
        BadFile{"dangling-in-list.json",
                "/nodes/0/components/0/targets/1: Probe.targets: dangling reference \"Bord/Pins\": "
                "this file has no "
                "top node \"Bord\" (close: Board)"},
        BadFile{"setter-dangling.json",
                "/nodes/0/components/0/watch: Probe.watch: dangling reference \"Nobody\": this "
                "file has no top node "
                "\"Nobody\" (top nodes: A)"},
        BadFile{"ambiguous.json",
                "/nodes/0/components/0/target: Probe.target: ambiguous reference \"Board/Pin\": "
                "node \"Board\" has 2 "
                "children named \"Pin\"; give them distinct names"},
        BadFile{"missing-component.json",
                "/nodes/0/components/0/marker: Probe.marker: reference \"Board\": node \"Board\" "
                "has no Marker"},
        BadFile{"unknown-prefab.json",
                "/nodes/0/components/0/prefab/prefab: Probe.prefab: expected a known prefab, found "
                "\"Sockt\" (close: "
                "Socket)"},
        BadFile{"unknown-asset.json",
                "/nodes/0/components/0/material: Probe.material: expected a known material, found "
                "\"Blue\""},
        BadFile{"unknown-instance-prefab.json", "/nodes/0/prefab: unknown prefab \"Plug\""},
        BadFile{"needs-prefab.json",
                "/prefabs/0: needs the prefab \"Missing\", which is not loaded"},
        BadFile{"missing-nodes.json",
                "missing key \"nodes\": a scene file lists its root nodes under \"nodes\""},
        BadFile{"missing-name.json",
                "/nodes/0/children/0: missing key \"name\": every node has a name (paths are made "
                "of names)"},
        BadFile{"missing-type.json",
                "/nodes/0/components/0: missing key \"type\": every component names its registered "
                "type"},
        BadFile{"unknown-node-key.json",
                "/nodes/0/postion: unknown key \"postion\" (close: position); a node has: name, "
                "active, tag, layer, "
                "position, rotation, scale, prefab, components, children, overrides"},
        BadFile{"slash-in-name.json",
                "/nodes/0/name: expected a node name, not empty and without '/' (paths join names "
                "with '/'), found "
                "\"A/B\""},
        BadFile{"layer.json", "/nodes/0/layer: expected a layer from 0 to 31, found 40"},
        BadFile{"children-not-array.json",
                "/nodes/0/children: expected an array of nodes, found an object"},
        BadFile{"overrides-without-prefab.json",
                "/nodes/0/overrides: \"overrides\" changes nodes copied from a prefab; this node "
                "has no \"prefab\""}));

// Kept apart from the table: its message lists every Probe field.
TEST_F(SceneFileTest, UnknownFieldListsTheTypesFields) {
  const std::string path = DataPath("bad/unknown-field.json");
  EXPECT_EQ(loader.LoadScene(path).error,
            path +
                ": /nodes/0/components/0/sped: unknown field \"sped\" of Probe "
                "(close: speed); its fields: " +
                std::string(kProbeFields));
}

TEST_F(SceneFileTest, MissingFileIsRefusedWithItsName) {
  const std::string path = DataPath("bad/no-such-file.json");
  const SceneLoadResult result = loader.LoadScene(path);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // reason that follows the prefix is left open.
  EXPECT_EQ(result.error.rfind(path + ": cannot open the file", 0), 0u) << result.error;
}

TEST_F(SceneFileTest, RunawayNestingIsRefused) {
  // 300 nodes, each the only child of the one before.
  std::string open;
  // Closing brackets are gathered separately and appended after all the opening ones, which turns
  // the loop into 300 levels of nesting without recursion in the test.
  std::string close;
  for (int i = 0; i < 300; ++i) {
    open += R"({"name": "N", "children": [)";
    close += "]}";
  }
  // Loading from text needs a name for the messages, so "deep.json" stands where a path would be
  // and no such file has to exist.
  const std::string error =
      loader.LoadSceneText(R"({"nodes": [)" + open + close + "]}", "deep.json").error;
  const std::string tail = ": nodes are nested more than 200 levels deep; flatten the tree";
  // The full path repeats "/children/0" for each level, so only its beginning and the end of the
  // message are compared.
  EXPECT_EQ(error.rfind("deep.json: /nodes/0/children/0/children/0", 0), 0u) << error;
  // This must stop the test when it fails: the subtraction below would wrap around for a shorter
  // message and substr would throw.
  ASSERT_GE(error.size(), tail.size());
  EXPECT_EQ(error.substr(error.size() - tail.size()), tail);
}

TEST_F(SceneFileTest, FailedLoadLeavesTheSceneAsItWas) {
  ASSERT_TRUE(loader.LoadScene(DataPath("scene/lifecycle.json")));
  // Runs the Start calls still due from the first load. Otherwise they would come in the later
  // frame and look like hooks of the refused file.
  engine.Frame(0.02);
  const std::vector<std::string> before = ScenePaths();
  calls.clear();

  // Its first root is fine and carries a Recorder; the failure comes with the last reference.
  const SceneLoadResult result = loader.LoadScene(DataPath("bad/late-failure.json"));
  // This load uses the default mode, which replaces the scene, so the old nodes may be dropped
  // only once the new file is known to be good.
  EXPECT_FALSE(result);
  EXPECT_EQ(ScenePaths(), before);
  EXPECT_EQ(engine.GetScene().Name(), "lifecycle");
  // A component left over from the refused file would get its Start in this frame, which a check
  // right after the load could not notice.
  engine.Frame(0.02);
  // The streamed text is evaluated only when the check fails, and then the list has an entry, so
  // front() is valid.
  EXPECT_TRUE(calls.empty()) << "a hook of the refused file ran: " << calls.front();

  // Additive mode is tried as well, since there the first good root could be left behind beside
  // the existing ones.
  EXPECT_FALSE(loader.LoadScene(DataPath("bad/late-failure.json"), SceneLoadMode::Additive));
  EXPECT_EQ(ScenePaths(), before);
}

TEST_F(SceneFileTest, AdditiveLoadKeepsTheSceneAndAddsTheRoots) {
  ASSERT_TRUE(loader.LoadScene(DataPath("scene/lifecycle.json")));
  ASSERT_TRUE(loader.LoadScene(DataPath("scene/workshop.json"), SceneLoadMode::Additive));
  // An additive load leaves the scene's name alone, although workshop.json carries a name of its
  // own.
  EXPECT_EQ(engine.GetScene().Name(), "lifecycle");
  std::vector<std::string> roots;
  for (const auto& root : engine.GetScene().Roots()) roots.push_back(root->Name());
  // New roots go behind the existing ones, each group in its own order.
  EXPECT_EQ(roots, (std::vector<std::string>{"A", "Hidden", "C", "Board", "Lamp"}));
}

// --- lifecycle --------------------------------------------------------------------------

TEST_F(SceneFileTest, EveryCreationHookRunsWithReferencesInPlaceBeforeAnyStart) {
  const SceneLoadResult result = loader.LoadScene(DataPath("scene/lifecycle.json"));
  ASSERT_TRUE(result) << result.error;
  // A's peer is the last root: it exists and is referenced before anything wakes.
  const std::vector<std::string> created = {"A.Awake peer=C", "A.OnEnable",     "B.Awake peer=B",
                                            "B.OnEnable",     "C.Awake peer=A", "C.OnEnable"};
  // Checked before any frame has run, so Awake and OnEnable belong to the load itself. They
  // alternate per component: A is enabled before B wakes.
  EXPECT_EQ(calls, created);
  engine.Frame(0.02);
  std::vector<std::string> all = created;
  // Start waits for the first frame and then follows the order in which the components woke.
  for (const char* started : {"A.Start", "B.Start", "C.Start"}) all.push_back(started);
  EXPECT_EQ(calls, all);
}

// --- prefabs ------------------------------------------------------------------------------

class PrefabTest : public SceneFileTest {
 protected:
  // Uses EXPECT because ASSERT returns without a value and so does not compile in a function that
  // returns a pointer. Callers check the result for null themselves before using it.
  Node* LoadPlug() {
    const PrefabLoadResult result = loader.LoadPrefab(DataPath("content/prefabs/Plug.json"));
    EXPECT_TRUE(result) << result.error;
    return result.prefab;
  }
};

TEST_F(PrefabTest, LoadedPrefabIsADetachedTreeKeptByTheLibrary) {
  Node* plug = LoadPlug();
  ASSERT_NE(plug, nullptr);
  EXPECT_EQ(library.FindPrefab("Plug"), plug);
  EXPECT_EQ(plug->Name(), "Plug");
  EXPECT_EQ(plug->GetScene(), nullptr);
  // A prefab is a template: its components hold their field values, but no lifecycle hook has run
  // on them.
  EXPECT_FALSE(plug->GetComponent<Probe>()->IsAwake());
  EXPECT_TRUE(engine.GetScene().Roots().empty());
}

TEST_F(PrefabTest, InstantiatedCopyPointsInsideAtItselfAndOutsideAtTheOriginal) {
  Node* plug = LoadPlug();
  ASSERT_NE(plug, nullptr);
  Node* copy = engine.Instantiate(*plug);
  const Probe& probe = *copy->GetComponent<Probe>();
  Node* copiedPin = copy->FindChild("Pin");
  // The pins must differ first. If both trees shared one pin, the checks below would pass without
  // any reference having been redirected.
  ASSERT_NE(copiedPin, plug->FindChild("Pin"));
  EXPECT_EQ(probe.target.Get(), copiedPin);
  EXPECT_EQ(probe.marker.Get(), copiedPin->GetComponent<Marker>());
  // The socket lies outside the copied tree, so there is nothing to redirect it to and the
  // reference is kept as it is.
  EXPECT_EQ(probe.prefab.Get(), socket);
  EXPECT_EQ(probe.material, red);
  // The prefab itself is untouched.
  EXPECT_EQ(plug->GetComponent<Probe>()->target.Get(), plug->FindChild("Pin"));
}

TEST_F(PrefabTest, CopyOfASceneSubtreeKeepsReferencesToNodesOutsideIt) {
  ASSERT_TRUE(loader.LoadScene(DataPath("scene/workshop.json")));
  Node* board = engine.GetScene().Find("Board");
  Node* copy = engine.Instantiate(*board);
  const Probe& probe = *copy->GetComponent<Probe>();
  // The path is relative to the copy, so this is the copied pin and not the one under the original
  // Board.
  EXPECT_EQ(probe.target.Get(), copy->Find("Pins/Left"));
  // A reference to the root of the copied subtree counts as inside and turns into the copy.
  EXPECT_EQ(probe.targets[0].Get(), copy);
  EXPECT_EQ(probe.targets[1].Get(), engine.GetScene().Find("Lamp"));
}

TEST_F(PrefabTest, PrefabFilesAreRefusedLikeScenes) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The name "Lead" is passed beside the text and the root takes it when it has none, which is why
  // the last case lists Lead as the top node. A root that does carry a name must match it.
  const Case cases[] = {
      {R"({"root": {"name": "Plugg"}})",
       "/root/name: expected the prefab's file name \"Lead\" (a prefab is known by its file name), "
       "found \"Plugg\""},
      {R"({"nodes": []})",
       "/nodes: unknown key \"nodes\"; a prefab file has: root, prefabs, assets"},
      {R"({"prefabs": []})",
       "missing key \"root\": a prefab file holds its node tree under \"root\""},
      {R"({"root": {"components": [{"type": "Probe", "target": "Pin"}]}})",
       "/root/components/0/target: Probe.target: dangling reference \"Pin\": this file has no top "
       "node \"Pin\" "
       "(top nodes: Lead)"},
  };
  for (const Case& c : cases) {
    const PrefabLoadResult result = loader.LoadPrefabText(c.text, "Lead", "Lead.json");
    EXPECT_EQ(result.error, std::string("Lead.json: ") + c.message);
    // A refused prefab must not hold on to its name. The cases all reuse "Lead", and so does the
    // successful load after the loop.
    EXPECT_EQ(library.FindPrefab("Lead"), nullptr);
  }
  ASSERT_TRUE(loader.LoadPrefabText(R"({"root": {}})", "Lead", "Lead.json"));
  // The same text that was just accepted is now refused, purely because the name is taken.
  EXPECT_EQ(loader.LoadPrefabText(R"({"root": {}})", "Lead", "Lead.json").error,
            "Lead.json: a prefab named \"Lead\" is already loaded; prefab names must be unique");
}

// --- content folders ----------------------------------------------------------------------

class ContentTest : public AssetsTest {
 protected:
  ContentTest() {
    // Ties the "materials" folder and the ".json" ending to a function that turns one file into
    // one asset. The fields it accepts are those listed in TestMaterial::Describe.
    library.RegisterKindLoader<TestMaterial>("materials", ".json", [](const AssetFile& file) {
      auto material = std::make_shared<TestMaterial>();
      file.library.ReadFields(AssetLibrary::ReadJson(file), *material);
      return material;
    });
  }
};

TEST_F(ContentTest, ReadsKindsThenPrefabsInDependencyOrderAndReportsRefusedFiles) {
  const ContentLoadReport report = library.LoadContent(DataPath("content"));
  // Broken.json spells the field "colour". It is reported and left out, while the rest of the
  // folder still loads.
  EXPECT_EQ(report.errors,
            std::vector<std::string>{
                DataPath("content/materials/Broken.json") +
                ": /colour: unknown field \"colour\" (close: color); fields: color"});
  // Counts the material that loaded, Red, and not the refused one.
  EXPECT_EQ(report.assetFiles, 1u);
  EXPECT_EQ(report.prefabs, 3u);
  ASSERT_NE(library.Find<TestMaterial>("Red"), nullptr);
  EXPECT_FLOAT_EQ(library.Find<TestMaterial>("Red")->color.r, 1.0f);
  // ALevel contains copies of Plug yet sorts before it, so loading by file name alone would meet
  // ALevel before its prefab exists.
  EXPECT_EQ(library.PrefabNames(), (std::vector<std::string>{"ALevel", "Plug", "Socket"}));
  EXPECT_TRUE(log->Contains(report.errors[0], LogLevel::Error));
}

TEST_F(ContentTest, PrefabInstancesInAFileAreCopiesWithTheirOverrides) {
  // The one expected error is the broken material, which does not keep the prefabs from loading.
  ASSERT_TRUE(library.LoadContent(DataPath("content")).errors.size() == 1);
  const Node* level = library.FindPrefab("ALevel");
  const Node* plug = library.FindPrefab("Plug");
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->ChildCount(), 3u);

  const Node* first = level->FindChild("Plug1");
  ASSERT_NE(first, nullptr);
  ExpectNear(first->LocalPosition(), Vec3(2, 0, 0));
  // The Probe entry in the level file is merged into the Probe that came with the prefab. A second
  // component would mean that it had been added instead.
  ASSERT_EQ(first->Components().size(), 1u) << "an entry of a copied type changes the copy";
  const Probe& probe = *first->GetComponent<Probe>();
  EXPECT_EQ(probe.label, "first");
  EXPECT_EQ(probe.target.Get(), first->FindChild("Pin"))
      << "the copy's own reference points at the copy";
  // An override can name a node of the surrounding level, here a sibling of the copy. Using at()
  // makes an empty list throw instead of being read out of bounds.
  EXPECT_EQ(probe.targets.at(0).Get(), level->FindChild("Lamp"));
  EXPECT_EQ(probe.prefab.Get(), library.FindPrefab("Socket"));
  EXPECT_EQ(first->FindChild("Pin")->GetComponent<Marker>()->id, "changed");
  // The override changed the marker of the first copy only, so the prefab's own pin still has its
  // old id.
  EXPECT_EQ(plug->FindChild("Pin")->GetComponent<Marker>()->id, "pin");

  // Taken by position: this instance has no name of its own and so keeps the prefab's name.
  const Node* second = level->GetChild(1);
  EXPECT_EQ(second->Name(), "Plug");
  EXPECT_EQ(second->ChildCount(), 3u);
  EXPECT_NE(second->FindChild("Extra"), nullptr);
  EXPECT_EQ(second->FindChild("Pin")->GetComponent<Marker>()->id, "pin");
}

TEST_F(ContentTest, PrefabThatContainsItselfIsRefused) {
  const ContentLoadReport report = library.LoadContent(DataPath("cycle"));
  const std::string a = DataPath("cycle/prefabs/A.json");
  const std::string b = DataPath("cycle/prefabs/B.json");
  // Loading A asks for B, which asks for A again while A is still unfinished. The cycle is
  // therefore found inside B, and the chain is printed from where it began.
  const std::string inner =
      b + ": /root/children/0/prefab: expected a prefab that does not contain itself: A -> B -> A";
  // B fails first, so its error comes first. A then quotes that whole error as the reason for its
  // own refusal.
  EXPECT_EQ(report.errors,
            (std::vector<std::string>{
                inner, a + ": /root/children/0/prefab: prefab \"B\" was refused: " + inner}));
  EXPECT_TRUE(library.PrefabNames().empty());
}

TEST_F(ContentTest, MissingContentFolderIsReported) {
  const ContentLoadReport report = library.LoadContent(DataPath("no-such-folder"));
  EXPECT_EQ(report.errors, std::vector<std::string>{DataPath("no-such-folder") +
                                                    ": the content folder does not exist"});
}

}  // namespace
}  // namespace assets_test
