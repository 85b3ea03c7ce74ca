/*
 * Starts the built game as a separate process, feeds it a script and judges it by exit code,
 * output, error text and the files it leaves. Most tests write a script into a folder of their
 * own, run the binary through the shell and compare the captured text. Two tests talk to a live
 * runner over pipes instead, because they depend on what happens while it is still running. The
 * tests share the fixture's folder and helpers, and the prefs file named on the command line is
 * the state that can carry over from one run to the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// Runs the real game binary headless, as a scenario would.
struct RunResult {
  // Stays -1 when the process did not exit normally, a value that matches none of the codes the
  // tests expect.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Gives each test its own folder and the helpers to run the binary. Without PLUGS_APP in the
// environment the set-up fails and the test body does not run.
class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* app = std::getenv("PLUGS_APP");
    ASSERT_NE(app, nullptr) << "PLUGS_APP must name the game binary (ctest sets it)";
    app_ = app;
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files. The folder is cleared first in case an earlier process with the same id left one
    // behind.
    dir_ = fs::temp_directory_path() /
           ("plugs-runner-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Replaces a file of the same name, so a loop can reuse one name. The stream is a temporary that
  // closes at the end of its statement, so the text is on disk before a runner opens it.
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path) << text;
    return path;
  }

  // These runs test the runner itself on the small demo scene, unless the
  // arguments pick a scene of their own.
  RunResult Run(const std::string& args) {
    // The search is for plain text anywhere in the arguments. A test that names its own scene
    // therefore gets no second --scene.
    const std::string scene =
        args.find("--scene") == std::string::npos
            ? " --scene " + (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "demo.json").string()
            : std::string();
    return RunGame(args + scene);
  }

  // Runs the binary with exactly these arguments (the game's own scene by default).
  RunResult RunGame(const std::string& args) {
    // Both files are overwritten by the next run, so their text is copied into the result before
    // returning.
    const fs::path out = dir_ / "out.txt";
    const fs::path err = dir_ / "err.txt";
    // The shell splits this line, so an argument with a space needs its own quotes, as in --lang
    // 'de DE'. Standard input is empty, so a run cannot hang waiting for the terminal.
    const std::string command =
        app_ + " --headless " + args + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    const int status = std::system(command.c_str());
    RunResult r;
    // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(out);
    r.err = Read(err);
    return r;
  }

  // A file that cannot be opened reads as empty text, which then fails the caller's comparison.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string app_;
  fs::path dir_;
};

TEST_F(HeadlessRunnerTest, SameScriptAndSeedGiveTheSameBytes) {
  const auto script = Write("s.txt",
                            "frames 3\nclick UI/Hud/CountButton\npress Plugs/Plug1\nframes 1\n"
                            "drag PowerStrip/Socket2 0.25\nrelease\nwait 0.4\ndump\n");
  // The two runs get separate prefs files. The demo keeps its click count there, so with a shared
  // file the second run would start from the first one's count and its output would differ.
  const auto first = Run("--seed 5 --trace-events --prefs " + (dir_ / "a.db").string() +
                         " --script " + script.string());
  const auto second = Run("--seed 5 --trace-events --prefs " + (dir_ / "b.db").string() +
                          " --script " + script.string());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("dump {"), std::string::npos);
  EXPECT_NE(first.out.find("event LevelStep {\"count\":1}"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, ErrorsExitTwoAndLeaveThePrefsAsTheyWere) {
  const auto db = dir_ / "p.db";
  {
    // The block closes the store before the runner opens the same file.
    auto store = engine::PrefsStore::OpenFile(db);
    store->SetInt("DemoClicks", 7);
  }
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"click UI/Hud/CountButton\nfly away\n", "error: line 2: unknown command 'fly'"},
      {"click UI/Hud/CountButton\nkey Shift\n", "error: line 2: unknown key 'Shift'"},
      {"click UI/Hud/CountButton\n# note\ntap Nowhere/Plug\n",
       "error: line 3: unknown path 'Nowhere/Plug'"},
      {"frames 1\nclick UI/Hud/Title\n",
       "error: line 2: 'UI/Hud/Title' has no button or text field"},
  };
  for (const auto& c : cases) {
    const auto script = Write("bad.txt", c.script);
    const auto r = Run("--prefs " + db.string() + " --script " + script.string());
    EXPECT_EQ(r.exitCode, 2) << c.script;
    // rfind with position 0 looks only at the start of the text, so this reads "begins with". The
    // other tests use it the same way.
    EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
    auto store = engine::PrefsStore::OpenFile(db);
    EXPECT_EQ(store->GetInt("DemoClicks", 0), 7) << "prefs changed by: " << c.script;
  }
  // A bad option ends with the same exit code as a bad script line.
  const auto bad = Run("--size huge");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.err.rfind("error: --size needs WxH", 0), 0u) << bad.err;
}

// A click on a button that cannot be used is no error: the run notes it, goes on to the next click
// and still exits with 0.
TEST_F(HeadlessRunnerTest, HiddenOrDisabledButtonsAreIgnoredWithTheReason) {
  const auto script =
      Write("s.txt", "frames 1\nclick UI/Hud/LockedButton\nclick UI/Hud/CountButton\ndump\nquit\n");
  const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + script.string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("ignored: UI/Hud/LockedButton: not interactable\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("log info demo: clicked 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"UI/Hud/LockedButton\":{\"interactable\":false}"), std::string::npos);
}

// Two presses of one key in a row are two presses: a frame that sees the key up
// comes between them. Other keys, or a frame already run, need none.
TEST_F(HeadlessRunnerTest, RepeatedKeysAreSeparatePresses) {
  // Each key takes one frame. J twice is press, a frame with the key up, press: 3. J then K needs
  // no gap: 2. In the last script the frame in the middle already sees J up, so none is added: 1 +
  // 1 + 1 = 3.
  const struct {
    const char* script;
    int frames;
  } cases[] = {
      {"key J\nkey J\ndump\n", 3},
      {"key J\nkey K\ndump\n", 2},
      {"key J\nframes 1\nkey J\ndump\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto script = Write("keys.txt", c.script);
    const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + script.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("dump {\"frame\":" + std::to_string(c.frames) + ","), std::string::npos)
        << r.out;
  }
}

// Holds a conversation with a live runner. A runner that read all its input first, or kept its
// output in a buffer, would leave the first read waiting forever, since the input is still open at
// that point.
TEST_F(HeadlessRunnerTest, AnswersEachLineBeforeReadingTheNextOnStandardInput) {
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  const std::string prefs = (dir_ / "p.db").string();
  const std::string scene = (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "demo.json").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child puts the pipes in place of its standard input and output and becomes the game. If
  // that fails, _exit ends it at once, so a second copy of the test program does not carry on, and
  // 127 fails the check at the end.
  if (pid == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    ::execl(app_.c_str(), app_.c_str(), "--headless", "--prefs", prefs.c_str(), "--script", "-",
            "--scene", scene.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  // The parent has closed its copies of the child's ends by now. Were its copy of the output's
  // write end still open, a read after the runner's death would wait instead of reporting the end.
  FILE* out = ::fdopen(fromChild[0], "r");
  const auto send = [&](const std::string& line) {
    // An ASSERT in a lambda leaves only the lambda, so the test itself goes on after a failed
    // write.
    ASSERT_EQ(::write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
  };
  const auto readLine = [&] {
    // One call takes at most 8191 characters. A longer dump line would leave its rest for the next
    // call, and the exact comparison after the click would fail.
    std::array<char, 8192> buffer{};
    return std::string(std::fgets(buffer.data(), buffer.size(), out) ? buffer.data() : "");
  };
  // The runner is still waiting for more input when the answer arrives.
  send("frames 2\ndump\n");
  EXPECT_EQ(readLine().rfind("dump {\"frame\":2,", 0), 0u);
  send("click UI/Hud/CountButton\n");
  EXPECT_EQ(readLine(), "log info demo: clicked 1\n");
  send("quit\n");
  ::close(toChild[1]);
  // The status is filled in by waitpid, which also waits for the runner to finish.
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::fclose(out);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Each script opens with a good dump line. That no dump appears in the output shows that the whole
// script and the options are checked before the first command runs.
TEST_F(HeadlessRunnerTest, RefusesWhatCannotBeRunBeforeRunningAnything) {
  const struct {
    const char* flags;
    const char* script;
    const char* error;
  } cases[] = {
      {"", "dump\nwait 1e300\n", "error: line 2: wait 1e300 is more than 1000000 frames"},
      {"", "dump\nwait 1e17\n", "error: line 2: wait 1e17 is more than 1000000 frames"},
      {"", "dump\ndrag Plugs/Plug1 1e300\n", "error: line 2: drag over 1e300 seconds is more"},
      {"", "dump\nframes 2000000\n", "error: line 2: frames 2000000 is more than 1000000"},
      {"", "dump\npointer 1e300 5\n", "error: line 2: pointer 1e300 5 is too far off the screen"},
      {"", "dump\ntap Plugs/Plug1/\n", "error: line 2: the path 'Plugs/Plug1/' ends with '/'"},
      {"--dt 1e-300", "dump\nwait 1\n", "error: --dt needs seconds from 0.0001 to 1"},
      {"--lang nl_NL", "dump\n", "error: --lang nl_NL: no string table serves that language"},
      {"--lang 'de DE'", "dump\n", "error: --lang needs a language such as de or zh_CN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto script = Write("bad.txt", c.script);
    // The flags come first and may be empty. The cases with flags have a sound script, so their
    // errors name the option and no line.
    const auto r = Run(std::string(c.flags) + " --prefs " + (dir_ / "p.db").string() +
                       " --script " + script.string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
    EXPECT_EQ(r.out.find("dump"), std::string::npos) << r.out;
  }
}

TEST_F(HeadlessRunnerTest, AScriptRunsInEnglishWhateverTheLocaleAndInTheLanguageAsked) {
  // The labels are put into the language as they are drawn: what the runner reads back is
  // the source text in every language, so a script's output is the same everywhere.
  const auto script = Write("lang.txt", "wait 0.2\ndump\n");
  // Each run gets a prefs file of its own, so nothing saved by one can change what the next one
  // prints.
  const auto args = [&](const char* prefs) {
    return "--prefs " + (dir_ / prefs).string() + " --script " + script.string();
  };
  // RunGame leaves the scene to the game, because the label looked for here belongs to the game's
  // first level and not to the demo scene.
  const auto english = RunGame(args("en.db"));
  ASSERT_EQ(english.exitCode, 0) << english.err;
  EXPECT_NE(english.out.find("\"Level 01\""), std::string::npos);
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  // The runner inherits the German locale from this process's environment. The variables are
  // removed before the last run, so there the language comes from --lang alone.
  const auto underGerman = RunGame(args("de.db"));
  ::unsetenv("LC_ALL");
  ::unsetenv("LANG");
  const auto asked = RunGame("--lang zh_CN " + args("zh.db"));
  EXPECT_EQ(underGerman.out, english.out);
  ASSERT_EQ(asked.exitCode, 0) << asked.err;
  EXPECT_EQ(asked.out, english.out);
}

TEST_F(HeadlessRunnerTest, AFolderIsNoScript) {
  const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + dir_.string());
  EXPECT_EQ(r.exitCode, 2);
  // The whole error text is compared, so anything more on the error stream fails the test as well.
  EXPECT_EQ(r.err, "error: the script '" + dir_.string() +
                       "' is a folder; give a script file, or - for standard input\n");
}

TEST_F(HeadlessRunnerTest, RunsScriptsSavedWithAnyLineEnd) {
  // The first text starts with a UTF-8 byte order mark. Left in place, it would hide the # and
  // turn the note into an unknown command. In the second, a reader that splits only at line feeds
  // would take the whole script for one comment and dump nothing.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"mark and CR LF", "\xEF\xBB\xBF# saved on another system\r\nframes 2\r\ndump\r\n"},
      {"CR only", "# saved by an old editor\rframes 2\rdump\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto script = Write("s.txt", c.text);
    const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + script.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("dump {\"frame\":2,", 0), 0u) << r.out;
  }
}

TEST_F(HeadlessRunnerTest, ErrorsShowScriptTextShortAndEscaped) {
  // 10000 letters are cut to 80 and three dots. The second script's line has 1048576 bytes, far
  // over the limit of 65536. Control bytes are shown as \x1B and \x07, so an error message cannot
  // send commands to the terminal that shows it.
  const struct {
    const char* name;
    std::string script;
    std::string error;
  } cases[] = {
      {"long word", "tap " + std::string(10000, 'x') + "\n",
       "error: line 1: unknown path '" + std::string(80, 'x') + "...'\n"},
      {"megabyte line", "frames 1\n" + std::string(1 << 20, 'x') + "\n",
       "error: line 2: the line is longer than 65536 bytes; no command is that long\n"},
      {"control bytes", "tap \x1b]0;owned\x07\n",
       "error: line 1: unknown path '\\x1B]0;owned\\x07'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto script = Write("bad.txt", c.script);
    const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + script.string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.error);
  }
}

TEST_F(HeadlessRunnerTest, QuotedPathsReachNodesWithSpacesInTheirNames) {
  // The demo scene with its power strip renamed to a name holding a space.
  std::string scene = Read(fs::path(PLUGS_CONTENT_DIR) / "scenes" / "demo.json");
  const std::string from = "\"name\": \"PowerStrip\"";
  // If the shipped scene no longer spells the name this way, the test stops here. Otherwise
  // replace would be called with no valid position and throw.
  ASSERT_NE(scene.find(from), std::string::npos);
  scene.replace(scene.find(from), from.size(), "\"name\": \"Power Strip\"");
  const auto scenePath = Write("spaced.json", scene);
  // The quotes make the two words one path, which leaves 0.2 to be read as the drag's seconds.
  const auto script = Write("s.txt",
                            "press Plugs/Plug1\nframes 1\ndrag \"Power Strip/Socket1\" 0.2\n"
                            "release\nframes 30\n");
  const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --scene " + scenePath.string() +
                     " --script " + script.string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("log info demo: Plug1 plugged into Socket1\n"), std::string::npos) << r.out;
}

// The button's own log line is the proof: it appears only if the tap landed where the interface
// draws the button.
TEST_F(HeadlessRunnerTest, TapAimsAtAnInterfaceNodesOwnRectangle) {
  const auto script = Write("s.txt", "frames 1\ntap UI/Hud/CountButton\nframes 1\n");
  const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + script.string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("log info demo: clicked 1\n"), std::string::npos) << r.out;
}

TEST_F(HeadlessRunnerTest, AReleaseAtTheEndOfTheScriptIsDelivered) {
  // No frames follow the release here, unlike in the test with the quoted path, so the runner
  // itself has to let the game see it. Running out of script and an explicit quit are two ways to
  // end, and both must do so.
  for (const char* ending : {"release\n", "release\nquit\n"}) {
    SCOPED_TRACE(ending);
    const auto script =
        Write("s.txt",
              std::string("press Plugs/Plug1\nframes 1\ndrag PowerStrip/Socket1 0.2\n") + ending);
    const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --script " + script.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("log info demo: Plug1 plugged into Socket1\n"), std::string::npos)
        << r.out;
  }
}

// The file name must be missing from the output and appear once in the error text. The second
// search starts one character after the first hit, so it finds only a further mention.
TEST_F(HeadlessRunnerTest, ALoadErrorIsReportedOnce) {
  const auto scene = Write("broken.json", "{\"name\": \"Broken\", \"nodes\": [ }");
  const auto r = Run("--prefs " + (dir_ / "p.db").string() + " --scene " + scene.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out.find("broken.json"), std::string::npos) << r.out;
  const auto first = r.err.find("broken.json");
  ASSERT_NE(first, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("broken.json", first + 1), std::string::npos) << r.err;
  EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << r.err;
}

TEST_F(HeadlessRunnerTest, HelpListsTheOptionsAndTheScriptCommands) {
  const auto r = Run("--help");
  EXPECT_EQ(r.exitCode, 0);
  for (const char* text :
       {"--script FILE", "--dt SECONDS", "frames N", "drag PATH [SECONDS]", "click PATH", "quit"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
}

// 1000 frames of 0.3 seconds are exactly 300.0, where adding 0.3 a thousand times would gather
// rounding errors. Waiting 0.5 seconds takes two frames, since one covers only 0.3, so the second
// dump is at frame 1002 and 300.6.
TEST_F(HeadlessRunnerTest, TheDumpsTimeIsTheFrameCountTimesTheFrameTime) {
  const auto script = Write("s.txt", "frames 1000\ndump\nwait 0.5\ndump\n");
  const auto r =
      Run("--dt 0.3 --prefs " + (dir_ / "p.db").string() + " --script " + script.string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"frame\":1000,\"prefs\":{},\"time\":300.0,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"frame\":1002,\"prefs\":{},\"time\":300.6,"), std::string::npos) << r.out;
}

// Another runner (or the game) shares the prefs file and commits while the
// first run is still going; the first run's error must not wipe those commits.
TEST_F(HeadlessRunnerTest, AnErrorTakesBackOnlyThisRunsWrites) {
  // The stored count goes from 7 to 8 by the first runner's click and to 11 by the second runner's
  // three. When the first one then fails, it may not put back the 7 it started from, because the
  // value is no longer the one it wrote.
  const auto db = dir_ / "p.db";
  {
    auto store = engine::PrefsStore::OpenFile(db);
    store->SetInt("DemoClicks", 7);
    store->SetString("Unrelated", "kept");
  }
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // Same arrangement as in the line-by-line test: the child becomes a runner that reads its script
  // from the pipe and stays alive between lines.
  if (pid == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    const std::string demo = (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "demo.json").string();
    ::execl(app_.c_str(), app_.c_str(), "--headless", "--prefs", db.c_str(), "--scene",
            demo.c_str(), "--script", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  FILE* out = ::fdopen(fromChild[0], "r");
  const auto send = [&](const std::string& line) {
    ASSERT_EQ(::write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
  };
  std::array<char, 8192> buffer{};
  send("click UI/Hud/CountButton\n");
  // Waiting for this answer fixes the order: the first runner's click is done before the second
  // runner starts counting.
  ASSERT_NE(std::fgets(buffer.data(), buffer.size(), out), nullptr);
  EXPECT_EQ(std::string(buffer.data()), "log info demo: clicked 8\n");

  // A second runner clicks three times while the first one waits.
  const auto clicks = Write("clicks.txt",
                            "click UI/Hud/CountButton\nclick UI/Hud/CountButton\n"
                            "click UI/Hud/CountButton\nquit\n");
  // The first runner writes to its pipe, so this run can use the folder's output files without
  // mixing the two.
  const auto second = Run("--prefs " + db.string() + " --script " + clicks.string());
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find("log info demo: clicked 11"), std::string::npos) << second.out;

  // The unknown command is what makes the first runner fail, now that the other one's clicks are
  // stored.
  send("fly away\n");
  ::close(toChild[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::fclose(out);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);

  auto store = engine::PrefsStore::OpenFile(db);
  EXPECT_EQ(store->GetInt("DemoClicks", 0), 11) << "the second runner's clicks were lost";
  EXPECT_EQ(store->GetString("Unrelated"), "kept");
}

TEST_F(HeadlessRunnerTest, DumpShowsTextThatIsNotUtf8WithReplacementCharacters) {
  const auto db = dir_ / "p.db";
  {
    auto store = engine::PrefsStore::OpenFile(db);
    // None of these bytes is valid UTF-8 where it stands: 0xFF and 0xFE never are, and 0xC3 needs
    // a byte after it. Each one becomes its own replacement character, EF BF BD, so the value
    // shows two.
    store->SetString("name\xff", "plug\xfe\xc3");
    store->SetInt("LevelNum", 3);
  }
  const auto script = Write("s.txt", "dump\nquit\n");
  const auto r = Run("--prefs " + db.string() + " --script " + script.string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"name\xEF\xBF\xBD\":\"plug\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"LevelNum\":3"), std::string::npos) << r.out;
  // Showing it changed nothing that is stored.
  EXPECT_EQ(engine::PrefsStore::OpenFile(db)->GetString("name\xff"), "plug\xfe\xc3");
}

TEST_F(HeadlessRunnerTest, ADeviceAsPrefsFileIsRefusedBeforeAnythingIsWritten) {
  // Remembers whether the file was there before, so one left by something else is not blamed on
  // this run. A journal beside the device would mean that the runner had begun to write.
  const bool hadJournal = fs::exists("/dev/null-journal");
  const auto r = Run("--prefs /dev/null --script " + Write("s.txt", "quit\n").string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("/dev/null"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
  if (!hadJournal) {
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
  }
}

}  // namespace

namespace {

// A headless run draws nothing: `screenshot` says so and the run goes on; a
// rendered run (a script without --headless) writes the picture at --size, and
// refuses a folder it cannot write with the reason.
class ScreenshotCommandTest : public HeadlessRunnerTest {
 protected:
  // Like RunGame but without --headless, so the game really draws. SDL's offscreen and dummy
  // drivers stand in for the screen and the sound device, which lets the test run on a machine
  // that has neither.
  RunResult Rendered(const std::string& args) {
    const fs::path out = dir_ / "out.txt";
    const fs::path err = dir_ / "err.txt";
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + app_ + " --scene " +
        (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "demo.json").string() + " " + args + " >" +
        out.string() + " 2>" + err.string() + " </dev/null";
    const int status = std::system(command.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(out);
    r.err = Read(err);
    return r;
  }
};

TEST_F(ScreenshotCommandTest, AHeadlessRunSaysNoPictureIsDrawnAndGoesOn) {
  const fs::path picture = dir_ / "shot.png";
  // The dump after the screenshot shows that the run went on.
  const auto script = Write("s.txt", "frames 2\nscreenshot " + picture.string() + "\ndump\n");
  const auto r = Run("--prefs " + (dir_ / "a.db").string() + " --script " + script.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("not written: a headless run draws no picture"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("dump {"), std::string::npos);
  EXPECT_FALSE(fs::exists(picture));
}

TEST_F(ScreenshotCommandTest, ARenderedRunWritesThePictureAtTheGivenSize) {
  const fs::path picture = dir_ / "shot.png";
  const auto script = Write("s.txt", "frames 2\nscreenshot " + picture.string() + "\n");
  const auto r = Rendered("--size 270x480 --prefs " + (dir_ / "a.db").string() + " --script " +
                          script.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("270x480"), std::string::npos) << r.out;
  std::ifstream png(picture, std::ios::binary);
  ASSERT_TRUE(png) << "no picture at " << picture;
  // A PNG file starts with 8 signature bytes, then 4 for the length and 4 for the type of its
  // first chunk. The width follows at byte 16 and the height at byte 20, so 24 bytes are enough.
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG stores numbers with the highest byte first. A width of 270 is the bytes 0, 0, 1, 14, that
  // is 256 + 14.
  const auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(be32(16), 270);
  EXPECT_EQ(be32(20), 480);
}

// Here a picture was drawn but cannot be saved, so the run fails and names the script line, where
// a headless run only prints a note.
TEST_F(ScreenshotCommandTest, ARenderedRunRefusesAFolderThatIsNotThere) {
  const auto script =
      Write("s.txt", "frames 1\nscreenshot " + (dir_ / "no" / "such" / "shot.png").string() + "\n");
  const auto r = Rendered("--size 90x160 --prefs " + (dir_ / "a.db").string() + " --script " +
                          script.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("error: line 2: screenshot"), std::string::npos) << r.err;
}

}  // namespace
