/*
 * Checks how the path of the preferences file is chosen from a flag, environment variables and the
 * current folder, and which source the result names as its origin. The table tests hand made-up
 * sources to Resolve, so their rows do not depend on the machine's own environment. The later
 * tests go through FromEnvironment, and the last one opens real stores in a temporary folder while
 * scope guards swap process-wide variables and put them back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"
#include "engine/storage/PrefsLocation.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/StorageError.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsLocation;

struct Precedence {
  const char* name;
  // In order: the flag, PLUGS_PREFS, XDG_DATA_HOME, HOME and the current folder. An empty string
  // counts as not given.
  PrefsLocation::Sources sources;
  const char* path;
  const char* origin;
};

// Test names show the case's name, not the raw bytes of its sources.
void PrintTo(const Precedence& c, std::ostream* os) {
  *os << c.name;
}

class PrefsLocationPrecedence : public ::testing::TestWithParam<Precedence> {};

TEST_P(PrefsLocationPrecedence, PicksTheFirstSourceGiven) {
  const PrefsLocation location = PrefsLocation::Resolve(GetParam().sources);
  EXPECT_EQ(location.path, fs::path(GetParam().path));
  EXPECT_EQ(location.origin, GetParam().origin);
}

// What happens to a relative path depends on its source: the flag run/p.db is joined to /work,
// while rel/dir in XDG_DATA_HOME is skipped and HOME is used. A leading ~/ becomes HOME, so
// ~/g/p.db gives /h/g/p.db, but ~bob stays an ordinary folder name under /work.
INSTANTIATE_TEST_SUITE_P(
    Sources, PrefsLocationPrecedence,
    ::testing::Values(
        Precedence{"FlagWinsOverAll", {"/f/p.db", "/e/p.db", "/x", "/h", ""}, "/f/p.db", "--prefs"},
        Precedence{"EnvWinsOverXdg", {"", "/e/p.db", "/x", "/h", ""}, "/e/p.db", "PLUGS_PREFS"},
        Precedence{
            "XdgWinsOverHome", {"", "", "/x", "/h", ""}, "/x/plugpuzzle/prefs.db", "XDG_DATA_HOME"},
        Precedence{
            "HomeLast", {"", "", "", "/h", ""}, "/h/.local/share/plugpuzzle/prefs.db", "HOME"},
        Precedence{"RelativeXdgIsIgnored",
                   {"", "", "rel/dir", "/h", ""},
                   "/h/.local/share/plugpuzzle/prefs.db",
                   "HOME"},
        Precedence{"RelativeFlagIsTakenAgainstTheCurrentFolder",
                   {"run/p.db", "", "", "/h", "/work"},
                   "/work/run/p.db",
                   "--prefs"},
        Precedence{"RelativeEnvIsTakenAgainstTheCurrentFolder",
                   {"", "p.db", "", "/h", "/work"},
                   "/work/p.db",
                   "PLUGS_PREFS"},
        Precedence{
            "TildeInTheFlagIsHome", {"~/g/p.db", "", "", "/h", "/work"}, "/h/g/p.db", "--prefs"},
        Precedence{
            "TildeInTheEnvIsHome", {"", "~/p.db", "", "/h", "/work"}, "/h/p.db", "PLUGS_PREFS"},
        Precedence{"TildeOfAnotherUserIsAName",
                   {"~bob/p.db", "", "", "/h", "/work"},
                   "/work/~bob/p.db",
                   "--prefs"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PrefsLocation, NoUsableSourceIsAClearError) {
  const struct {
    const char* name;
    PrefsLocation::Sources sources;
    const char* fragment;
  } cases[] = {
      {"nothing set", {}, "--prefs"},
      {"relative HOME and XDG_DATA_HOME", {"", "", "xdg", "home", "/work"}, "absolute folder"},
      {"tilde without a usable HOME", {"~/p.db", "", "", "home", "/work"}, "cannot expand the ~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const PrefsLocation location = PrefsLocation::Resolve(c.sources);
      // Not FAIL, which would return from the test and skip the remaining cases.
      ADD_FAILURE() << "resolved to " << location.path;
    } catch (const engine::StorageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST(PrefsLocation, FromEnvironmentMakesARelativeFlagAbsoluteAtOnce) {
  const PrefsLocation location = PrefsLocation::FromEnvironment("sub/p.db");
  EXPECT_TRUE(location.path.is_absolute());
  EXPECT_EQ(location.path, fs::current_path() / "sub" / "p.db");
}

// Sets (or, with none, clears) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before setenv runs, because the pointer from getenv may not stay valid once the
    // variable changes.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty optional means the variable was unset before, and it goes back to unset, not to an
    // empty string.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// The real environment, real folders: each step removes the winning source
// and checks that the store lands where the next one says.
TEST(PrefsLocation, FromEnvironmentFollowsFlagThenEnvThenXdgThenHome) {
  // Declared before the guards, so it is destroyed after them: the variables are restored first,
  // then the folder is removed.
  storage_test::TempDir dir;
  ScopedEnv home("HOME", (dir / "home").string());
  ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
  ScopedEnv env("PLUGS_PREFS", (dir / "env" / "p.db").string());
  const std::string flag = (dir / "flag" / "p.db").string();

  const auto openAndMark = [](const PrefsLocation& location) {
    // Writes through one store and reads through a second, so the value must have come from the
    // file at that path.
    engine::PrefsStore::OpenFile(location.path)->SetString("origin", location.origin);
    return engine::PrefsStore::OpenFile(location.path)->GetString("origin");
  };
  EXPECT_EQ(openAndMark(PrefsLocation::FromEnvironment(flag)), "--prefs");
  // TempDir makes just its own folder, so the missing flag folder must have been created on the
  // way.
  EXPECT_TRUE(fs::exists(flag));
  EXPECT_EQ(openAndMark(PrefsLocation::FromEnvironment("")), "PLUGS_PREFS");
  EXPECT_TRUE(fs::exists(dir / "env" / "p.db"));
  {
    ScopedEnv noEnv("PLUGS_PREFS", std::nullopt);
    EXPECT_EQ(openAndMark(PrefsLocation::FromEnvironment("")), "XDG_DATA_HOME");
    EXPECT_TRUE(fs::exists(dir / "xdg" / "plugpuzzle" / "prefs.db"));
    // noEnv is still in scope, so HOME is now the only source left.
    ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(openAndMark(PrefsLocation::FromEnvironment("")), "HOME");
    EXPECT_TRUE(fs::exists(dir / "home" / ".local" / "share" / "plugpuzzle" / "prefs.db"));
  }
}

}  // namespace
