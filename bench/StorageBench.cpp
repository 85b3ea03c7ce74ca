// Cost of one durable preference set on a real file, the way the game writes
// progress: one SetInt, committed before it returns. The file lives in a fresh
// folder under /tmp. Besides the mean per set, each repetition reports the
// median of its individual sets (set_median_us); the run reports the median
// over repetitions. The FULL variant shows what a disk sync per commit would
// cost (see docs/storage.md).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"

namespace {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plugs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void RunSets(benchmark::State& state, bool syncEveryCommit) {
  ScratchFolder folder;
  if (folder.Path().empty()) {
    state.SkipWithError("could not create a scratch folder under /tmp");
    return;
  }
  engine::PrefsFileSettings settings;
  settings.syncEveryCommit = syncEveryCommit;
  const auto store = engine::PrefsStore::OpenFile(folder.Path() / "prefs.db", settings);
  std::vector<double> seconds;
  int value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(store->SetInt("LevelNum", ++value));
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (store->GetInt("LevelNum") != value) state.SkipWithError("the last set did not stick");
  std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
  state.counters["set_median_us"] = seconds[seconds.size() / 2] * 1e6;
}

void BM_PrefsDurableSetInt(benchmark::State& state) {
  RunSets(state, false);
}
void BM_PrefsSetIntSyncEveryCommit(benchmark::State& state) {
  RunSets(state, true);
}

BENCHMARK(BM_PrefsDurableSetInt)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetIntSyncEveryCommit)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
