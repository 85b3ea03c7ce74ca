// The prefs store opened on a file of any bytes, as after a crash, a bad disk
// or a hand edit: it either opens (a damaged file moved aside and a fresh one
// made) or refuses with a StorageError; then it must read, write and list. A
// crash, a sanitizer report or another exception is a finding.

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StorageError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("plugs-fuzz-prefs-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "prefs.db";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Log::Current().SetEnabled(false);
  try {
    const auto store = engine::PrefsStore::OpenFile(path);
    store->GetInt("LevelNum", 1);
    store->GetFloat("TotalMoney", 0.0f);
    store->Entries();
    store->SetInt("LevelNum", 2);
    store->File().SaveInt("Stars", 3);
    if (store->GetInt("LevelNum", 1) != 2) std::abort();  // an opened store must keep a write
  } catch (const engine::StorageError&) {
  }
  engine::Log::Current().SetEnabled(true);
  return 0;
}
