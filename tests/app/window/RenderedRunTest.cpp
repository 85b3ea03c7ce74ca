#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The real binary running a script from standard input, drawn or headless:
// once it has answered a first line it is deep in its frames, and a signal
// must end it at once, as the signal's own default ending, drawn or not.
TEST(RenderedRunTest, SigtermAndSigintEndAScriptedRunDrawnOrHeadless) {
  const char* app = std::getenv("PLUGS_APP");
  ASSERT_NE(app, nullptr) << "PLUGS_APP must name the game binary (ctest sets it)";
  const fs::path dir = fs::temp_directory_path() / ("plugs-signal-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const struct {
    int signal;
    bool headless;
  } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGTERM, true}, {SIGINT, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.headless ? ", headless" : ", drawn"));
    const std::string prefs = (dir / "p.db").string();
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      // A shell may have left SIGINT ignored for what it starts in the background.
      std::signal(SIGINT, SIG_DFL);
      std::signal(SIGTERM, SIG_DFL);
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (c.headless)
        ::execl(app, app, "--headless", "--prefs", prefs.c_str(), "--size", "180x320", "--script",
                "-", static_cast<char*>(nullptr));
      else
        ::execl(app, app, "--prefs", prefs.c_str(), "--size", "180x320", "--script", "-",
                static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    const std::string lines = "frames 2\ndump\nframes 1000000\n";
    ASSERT_EQ(::write(toChild[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // The answer to `dump` says the run is going; the long run comes next.
    std::array<char, 64> buffer{};
    pollfd answer{fromChild[0], POLLIN, 0};
    ASSERT_EQ(::poll(&answer, 1, 60000), 1) << "no answer from the run";
    ASSERT_GT(::read(fromChild[0], buffer.data(), buffer.size()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::kill(pid, c.signal), 0);
    int status = 0;
    pid_t ended = 0;
    // A run that ignores the signal goes on for many minutes; one that heeds it ends at once.
    const auto sent = std::chrono::steady_clock::now();
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - sent < std::chrono::seconds(20))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    ::close(toChild[1]);
    ::close(fromChild[0]);
    EXPECT_EQ(ended, pid) << "the run was still going long after the signal";
    EXPECT_TRUE(WIFSIGNALED(status));
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), c.signal);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
