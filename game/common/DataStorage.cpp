/*
 * Turns a name and a sharing flag into one storage key and passes the operation on to the
 * preferences store or the save file. Each operation builds its key through Key, so a value must
 * be read and deleted with the same flag it was saved with. The ranged reads add a step: they
 * correct the value and write it back only if it changed.
 */
#include "game/common/DataStorage.h"

#include <cmath>
#include <sstream>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

namespace game {

// Nothing separates the two parts: in scene "Level1" the name "Coins" becomes "Level1Coins", the
// same entry as a shared "Level1Coins". The active scene is consulted only when the key is not
// shared.
std::string DataStorage::Key(std::string_view name, bool isShare) {
  if (isShare) return std::string(name);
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

namespace {

template <class T>
std::string Shown(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Brings a stored value into [min, max]; min must not exceed max. With 0 to 100, a stored 150
// gives 100 and -3 gives 0.
template <class T>
T Held(std::string_view key, T stored, T startValue, T min, T max) {
  T held = stored;
  // Comparisons with NaN are false, so it would slip past both bounds below. It is replaced first,
  // and the start value is then held to the range too.
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(stored)) held = startValue;
  }
  if (held < min) held = min;
  if (held > max) held = max;
  // NaN differs from everything, itself included, so it is told here too.
  if (held != stored)
    engine::Log::Info("the stored value \"" + std::string(key) + "\" (" + Shown(stored) +
                      ") is outside " + Shown(min) + " to " + Shown(max) + "; using " +
                      Shown(held));
  return held;
}

}  // namespace

int DataStorage::GetIntInRange(std::string_view name, int startValue, int min, int max,
                               bool isShare) {
  // An absent key reads as startValue, so nothing is written for it unless startValue itself lies
  // outside the range.
  const int stored = GetInt(name, startValue, isShare);
  const int held = Held(name, stored, startValue, min, max);
  if (held != stored) SaveInt(name, held, isShare);
  return held;
}

float DataStorage::GetFloatInRange(std::string_view name, float startValue, float min, float max,
                                   bool isShare) {
  const float stored = GetFloat(name, startValue, isShare);
  const float held = Held(name, stored, startValue, min, max);
  // A stored NaN compares unequal to its replacement and is therefore overwritten.
  if (!(held == stored)) SaveFloat(name, held, isShare);
  return held;
}

// Handed to the store as one operation; a GetFloat followed by SaveFloat here could overwrite a
// change made in between.
void DataStorage::AddFloat(std::string_view name, double delta, float valueIfAbsent, bool isShare) {
  engine::PrefsStore::Current().AddFloat(Key(name, isShare), delta, valueIfAbsent);
}

std::string DataStorage::GetString(std::string_view name, std::string_view startValue,
                                   bool isShare) {
  return engine::PrefsStore::Current().GetString(Key(name, isShare), startValue);
}

void DataStorage::DeleteData(std::string_view key, bool isShare) {
  engine::PrefsStore::Current().DeleteKey(Key(key, isShare));
}

// Acts on the save file alone; a preference stored under the same key remains.
void DataStorage::DeleteData_File(std::string_view key, bool isShare) {
  engine::SaveFile::Current().Delete(Key(key, isShare));
}

void DataStorage::SetActive(engine::Node& node, std::string_view preName,
                            const std::function<void()>& action) {
  // An absent key reads as 0 and so hides the node. The key is always the shared one, whatever the
  // scene.
  if (GetInt(std::string(preName) + node.Name(), 0, true) == 1) {
    node.SetActive(true);
    // Runs after activation, so the action finds the node already switched on.
    if (action) action();
  } else {
    node.SetActive(false);
  }
}

}  // namespace game
