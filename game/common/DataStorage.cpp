/*
 * Passes reads, writes and deletes on to the preferences store or the save file, after Key has
 * turned the caller's name into the stored one.
 */
#include "game/common/DataStorage.h"

#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"

namespace game {

std::string DataStorage::Key(std::string_view name, bool isShare) {
  if (isShare) return std::string(name);
  // In a scene named Menu, coins becomes Menucoins. The scene is looked up on every call, so a
  // value saved this way in one scene is not found under the same name from a differently named
  // one.
  return engine::Engine::Current().GetScene().Name() + std::string(name);
}

void DataStorage::SaveInt(std::string_view name, int value, bool isShare) {
  engine::PrefsStore::Current().SetInt(Key(name, isShare), value);
}

void DataStorage::SaveFloat(std::string_view name, float value, bool isShare) {
  engine::PrefsStore::Current().SetFloat(Key(name, isShare), value);
}

void DataStorage::SaveString(std::string_view name, std::string_view value, bool isShare) {
  engine::PrefsStore::Current().SetString(Key(name, isShare), value);
}

int DataStorage::GetInt(std::string_view name, int startValue, bool isShare) {
  return engine::PrefsStore::Current().GetInt(Key(name, isShare), startValue);
}

float DataStorage::GetFloat(std::string_view name, float startValue, bool isShare) {
  return engine::PrefsStore::Current().GetFloat(Key(name, isShare), startValue);
}

std::string DataStorage::GetString(std::string_view name, std::string_view startValue,
                                   bool isShare) {
  return engine::PrefsStore::Current().GetString(Key(name, isShare), startValue);
}

void DataStorage::DeleteData(std::string_view key, bool isShare) {
  engine::PrefsStore::Current().DeleteKey(Key(key, isShare));
}

void DataStorage::DeleteData_File(std::string_view key, bool isShare) {
  engine::SaveFile::Current().Delete(Key(key, isShare));
}

void DataStorage::SetActive(engine::Node& node, std::string_view preName,
                            const std::function<void()>& action) {
  // With preName open_ and a node named Door, the shared key is open_Door. A missing key reads as
  // 0 and hides the node, as does 2. Renaming the node changes the key.
  if (GetInt(std::string(preName) + node.Name(), 0, true) == 1) {
    node.SetActive(true);
    // Runs after the node is switched on; an empty action is skipped.
    if (action) action();
  } else {
    node.SetActive(false);
  }
}

}  // namespace game
