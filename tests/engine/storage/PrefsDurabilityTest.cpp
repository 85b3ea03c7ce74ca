// Durability across processes: a child process writes through its own store
// and the parent checks what reached the file. The child never returns into
// the test framework; it leaves with _exit or is killed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "TempDir.h"
#include "engine/storage/PrefsStore.h"

namespace {

using engine::PrefsStore;

// Runs `body` in a forked child with the write end of a pipe; returns the
// child's id and the read end.
std::pair<pid_t, int> Spawn(const std::function<void(int)>& body) {
  int fds[2];
  if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

void Signal(int fd) {
  const char done = 'x';
  if (write(fd, &done, 1) != 1) _exit(3);
}

bool AwaitSignal(int fd) {
  char done = 0;
  const bool got = read(fd, &done, 1) == 1;
  close(fd);
  return got;
}

TEST(PrefsDurability, SetSurvivesTheProcessBeingKilledRightAfterItReturns) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  auto [pid, fd] = Spawn([&](int out) {
    const auto store = PrefsStore::OpenFile(path);
    const bool stored = store->SetInt("LevelNum", 42) && store->SetFloat("TotalMoney", 12.5f) &&
                        store->SetString("名字", "插头");
    if (!stored) _exit(2);
    Signal(out);
    pause();  // killed here, with the store still open and nothing checkpointed
  });
  ASSERT_TRUE(AwaitSignal(fd)) << "the child could not store its values";
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  const auto store = PrefsStore::OpenFile(path);
  EXPECT_EQ(store->GetInt("LevelNum", 1), 42);
  EXPECT_EQ(store->GetFloat("TotalMoney"), 12.5f);
  EXPECT_EQ(store->GetString("名字"), "插头");
  EXPECT_TRUE(store->CorruptFileMovedTo().empty());
}

TEST(PrefsDurability, AnOpenStoreSeesAnotherProcesssSetAtItsNextRead) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  const auto store = PrefsStore::OpenFile(path);
  store->SetInt("LifeStr", 3);
  EXPECT_EQ(store->GetInt("LifeStr"), 3);

  auto [pid, fd] = Spawn([&](int out) {
    const auto other = PrefsStore::OpenFile(path);
    if (other->GetInt("LifeStr") != 3 || !other->SetInt("LifeStr", 2)) _exit(2);
    other->DeleteKey("absent");
    Signal(out);
  });
  ASSERT_TRUE(AwaitSignal(fd));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(store->GetInt("LifeStr"), 2);
}

TEST(PrefsDurability, SyncToDiskPutsEverySetIntoTheMainFile) {
  storage_test::TempDir dir;
  const auto store = PrefsStore::OpenFile(dir / "prefs.db");
  store->SetInt("LevelNum", 7);
  ASSERT_TRUE(store->SyncToDisk());
  // The main file alone, without its log, must now hold the value.
  std::filesystem::copy_file(dir / "prefs.db", dir / "copy.db");
  EXPECT_EQ(PrefsStore::OpenFile(dir / "copy.db")->GetInt("LevelNum"), 7);
}

}  // namespace
