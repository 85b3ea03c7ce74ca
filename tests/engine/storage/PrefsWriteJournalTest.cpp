// Taking back one store's own writes while another connection to the same file
// writes too: the other writer's commits always stay.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TempDir.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"

namespace {

using engine::PrefsStore;
using Writes = std::function<void(PrefsStore&)>;

// Stands in for a phase that a case does not use. The test body calls all five functions without
// checking them, and calling an empty std::function throws std::bad_function_call, so an unused
// phase still needs something to call.
const Writes kNothing = [](PrefsStore&) {};

// The functions stand in the order the test body runs them. Which connection does a write follows
// only from the field its lambda sits in: the lambdas capture nothing and act on the store they
// are handed.
struct JournalCase {
  const char* name;
  Writes before;        // the file as the run finds it
  Writes runFirst;      // the run's writes
  Writes other;         // another process's writes, committed after those
  Writes runLater;      // more of the run's writes
  Writes expectations;  // checks on the file after the undo
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter, so it has to
// stay in the namespace of JournalCase. Without it the struct would be printed as raw bytes.
void PrintTo(const JournalCase& c, std::ostream* os) {
  *os << c.name;
}

class PrefsWriteJournalCases : public ::testing::TestWithParam<JournalCase> {};

// Two connections share one file. The first seeds it and later plays the other process. The second
// is opened after the seeding and journals its own writes, so the seeded values are what an undo
// may have to bring back.
TEST_P(PrefsWriteJournalCases, UndoTakesBackOnlyTheRunsOwnWrites) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  const auto other = PrefsStore::OpenFile(path);
  GetParam().before(*other);
  const auto run = PrefsStore::OpenFile(path);
  // Has to come before runFirst, because writes made before the journal starts are not taken back.
  // It is an ASSERT since the rest of the test means nothing without a journal.
  ASSERT_TRUE(run->StartWriteJournal());
  GetParam().runFirst(*run);
  GetParam().other(*other);
  GetParam().runLater(*run);
  // Both writers are done by now, so the undo has to tell their writes apart. With K seeded as 0,
  // then set to 1 by the run, 5 by the other and 2 by the run, it leaves 5: what the run's last
  // write replaced, not the 0 the run first found.
  ASSERT_TRUE(run->UndoOwnWrites());
  // A third connection does the checking, so the expectations see what reached the file and not
  // what either writer holds. The unnamed store lives until the end of this full expression, which
  // is long enough for the checks.
  GetParam().expectations(*PrefsStore::OpenFile(path));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, PrefsWriteJournalCases,
    ::testing::Values(
        JournalCase{"ANewKeyGoesAway", kNothing, [](PrefsStore& s) { s.SetInt("LevelNum", 2); },
                    kNothing, kNothing, [](PrefsStore& s) { EXPECT_FALSE(s.HasKey("LevelNum")); }},
        JournalCase{"AnOverwriteOfAnotherTypeIsPutBack",
                    [](PrefsStore& s) { s.SetInt("TotalMoney", 10); },
                    [](PrefsStore& s) {
                      // Two overwrites of one key, each of another type. Going back a single step
                      // would leave the float 2.5, so the undo has to reach past both to the int
                      // 10.
                      s.SetFloat("TotalMoney", 2.5f);
                      s.SetString("TotalMoney", "lots");
                    },
                    kNothing, kNothing,
                    [](PrefsStore& s) {
                      EXPECT_EQ(s.TypeOf("TotalMoney"), engine::PrefsType::Int);
                      EXPECT_EQ(s.GetInt("TotalMoney"), 10);
                    }},
        JournalCase{"ADeleteIsPutBack", [](PrefsStore& s) { s.SetString("Name", "plug"); },
                    [](PrefsStore& s) { s.DeleteKey("Name"); }, kNothing, kNothing,
                    [](PrefsStore& s) { EXPECT_EQ(s.GetString("Name"), "plug"); }},
        JournalCase{"DeleteAllIsPutBack",
                    [](PrefsStore& s) {
                      // Two keys of different types, so that putting back a DeleteAll has to
                      // restore more than one entry, each as its own type.
                      s.SetInt("A", 1);
                      s.SetFloat("B", 2.0f);
                    },
                    [](PrefsStore& s) { s.DeleteAll(); }, kNothing, kNothing,
                    [](PrefsStore& s) {
                      EXPECT_EQ(s.GetInt("A"), 1);
                      EXPECT_EQ(s.GetFloat("B"), 2.0f);
                    }},
        JournalCase{"NanComesBackAsNan", [](PrefsStore& s) { s.SetFloat("F", std::nanf("")); },
                    [](PrefsStore& s) { s.SetFloat("F", 1.0f); }, kNothing, kNothing,
                    [](PrefsStore& s) { EXPECT_TRUE(std::isnan(s.GetFloat("F", 0.0f))); }},
        JournalCase{"TheOtherWritersValueOfTheSameKeyStays",
                    [](PrefsStore& s) { s.SetInt("DemoClicks", 7); },
                    [](PrefsStore& s) { s.SetInt("DemoClicks", 8); },
                    [](PrefsStore& s) { s.SetInt("DemoClicks", 11); }, kNothing,
                    [](PrefsStore& s) { EXPECT_EQ(s.GetInt("DemoClicks"), 11); }},
        JournalCase{"TheOtherWritersNewKeyStays", kNothing,
                    [](PrefsStore& s) { s.SetInt("Mine", 1); },
                    [](PrefsStore& s) { s.SetInt("Theirs", 3); }, kNothing,
                    [](PrefsStore& s) {
                      EXPECT_FALSE(s.HasKey("Mine"));
                      EXPECT_EQ(s.GetInt("Theirs"), 3);
                    }},
        JournalCase{
            "AValueTheOtherWroteBetweenTwoOfTheRunsWritesStays",
            [](PrefsStore& s) { s.SetInt("K", 0); }, [](PrefsStore& s) { s.SetInt("K", 1); },
            [](PrefsStore& s) { s.SetInt("K", 5); }, [](PrefsStore& s) { s.SetInt("K", 2); },
            [](PrefsStore& s) { EXPECT_EQ(s.GetInt("K"), 5); }},
        JournalCase{"AKeyTheOtherDeletedStaysDeleted", [](PrefsStore& s) { s.SetInt("K", 1); },
                    [](PrefsStore& s) { s.SetInt("K", 2); },
                    [](PrefsStore& s) { s.DeleteKey("K"); }, kNothing,
                    [](PrefsStore& s) { EXPECT_FALSE(s.HasKey("K")); }},
        JournalCase{"AKeyTheOtherRecreatedAfterTheRunDeletedItStays",
                    [](PrefsStore& s) { s.SetInt("K", 1); },
                    [](PrefsStore& s) { s.DeleteKey("K"); },
                    [](PrefsStore& s) { s.SetInt("K", 7); }, kNothing,
                    [](PrefsStore& s) { EXPECT_EQ(s.GetInt("K"), 7); }},
        JournalCase{"SaveFileWritesAreTakenBackToo",
                    [](PrefsStore& s) { s.File().SaveString("note", "kept"); },
                    [](PrefsStore& s) {
                      // One case covers both outcomes: "note" is overwritten and must get its old
                      // string back, "flag" is new and must vanish. The writes go through File(),
                      // so the journal has to notice those as well as the store's own setters.
                      s.File().SaveJson("note", {{"a", 1}});
                      s.File().SaveBool("flag", true);
                    },
                    kNothing, kNothing,
                    [](PrefsStore& s) {
                      EXPECT_EQ(s.File().LoadString("note"), "kept");
                      EXPECT_FALSE(s.File().Has("flag"));
                    }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PrefsWriteJournal, TheStoreKeepsJournalingAfterAnUndo) {
  storage_test::TempDir dir;
  const auto store = PrefsStore::OpenFile(dir / "prefs.db");
  // Its survival at the end shows that none of the three undos reaches back past the start of the
  // journal.
  store->SetInt("Before", 1);  // not journaled: the journal starts later
  ASSERT_TRUE(store->StartWriteJournal());
  store->SetInt("A", 1);
  ASSERT_TRUE(store->UndoOwnWrites());
  EXPECT_FALSE(store->HasKey("A"));
  // An empty journal still counts as success. False is kept for a store that has no journal at
  // all, as the next test checks.
  ASSERT_TRUE(store->UndoOwnWrites());  // nothing left to take back
  // StartWriteJournal is not called again: one call has to keep covering new writes after two
  // undos.
  store->SetInt("B", 2);
  ASSERT_TRUE(store->UndoOwnWrites());
  EXPECT_FALSE(store->HasKey("B"));
  EXPECT_EQ(store->GetInt("Before"), 1);
}

TEST(PrefsWriteJournal, UndoWithoutAJournalSaysSoAndChangesNothing) {
  storage_test::TempDir dir;
  const auto store = PrefsStore::OpenFile(dir / "prefs.db");
  store->SetInt("A", 1);
  EXPECT_FALSE(store->UndoOwnWrites());
  EXPECT_EQ(store->GetInt("A"), 1);
}

}  // namespace
