#pragma once
// The storage facade: every operation takes a key and an isShare flag. With
// isShare false the key actually used is the active scene's name followed
// directly by the key; with true (what every caller passes) the key is used as
// it stands. Values go to the preferences store; the *_File operations go to
// the typed save file in the same database.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/storage/SaveFile.h"

namespace game {

class DataStorage {
 public:
  static void SaveInt(std::string_view name, int value, bool isShare = true);
  static void SaveFloat(std::string_view name, float value, bool isShare = true);
  static void SaveString(std::string_view name, std::string_view value, bool isShare = true);
  /// The stored int, or startValue when absent (or stored as another type).
  static int GetInt(std::string_view name, int startValue = 0, bool isShare = true);
  /// The stored float, or startValue when absent.
  static float GetFloat(std::string_view name, float startValue = 0.0f, bool isShare = true);
  /// The stored int held to [min, max]: a value outside (a damaged or hand-edited
  /// file) reads as the nearer bound, with one log line naming the key, and is
  /// stored back so that later changes start from it.
  static int GetIntInRange(std::string_view name, int startValue, int min, int max,
                           bool isShare = true);
  /// The stored float held to [min, max] the same way; one that is not a number
  /// (NaN) reads as startValue.
  static float GetFloatInRange(std::string_view name, float startValue, float min, float max,
                               bool isShare = true);
  /// Adds `delta` to the stored float in one step, keeping what another copy of the
  /// game added meanwhile; stores `valueIfAbsent` when the key holds no float.
  static void AddFloat(std::string_view name, double delta, float valueIfAbsent,
                       bool isShare = true);
  /// The stored text, or startValue when absent.
  static std::string GetString(std::string_view name, std::string_view startValue = {},
                               bool isShare = true);
  /// Deletes one key of the preferences store.
  static void DeleteData(std::string_view key, bool isShare = true);

  /// Saves a value in the save file: int, float, double, bool, text, JSON, or any
  /// object with nlohmann's to_json.
  template <class T>
  static void SaveData_File(std::string_view key, const T& value, bool isShare = true) {
    auto& file = engine::SaveFile::Current();
    const std::string k = Key(key, isShare);
    if constexpr (std::is_same_v<T, int>) {
      file.SaveInt(k, value);
    } else if constexpr (std::is_same_v<T, float>) {
      file.SaveFloat(k, value);
    } else if constexpr (std::is_same_v<T, double>) {
      file.SaveDouble(k, value);
    } else if constexpr (std::is_same_v<T, bool>) {
      file.SaveBool(k, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      file.SaveString(k, value);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
      file.SaveJson(k, value);
    } else {
      file.SaveObject(k, value);
    }
  }
  /// Loads a value from the save file, defaultValue when absent or of another type.
  template <class T>
  static T GetData_File(std::string_view key, const T& defaultValue, bool isShare = true) {
    auto& file = engine::SaveFile::Current();
    const std::string k = Key(key, isShare);
    if constexpr (std::is_same_v<T, int>) {
      return file.LoadInt(k, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
      return file.LoadFloat(k, defaultValue);
    } else if constexpr (std::is_same_v<T, double>) {
      return file.LoadDouble(k, defaultValue);
    } else if constexpr (std::is_same_v<T, bool>) {
      return file.LoadBool(k, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return file.LoadString(k, defaultValue);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
      return file.Load(k, defaultValue);
    } else {
      return file.LoadObject(k, defaultValue);
    }
  }
  /// Deletes one key of the save file.
  static void DeleteData_File(std::string_view key, bool isShare = true);

  /// Shows the node and calls the action when the int under preName + node name is
  /// exactly 1; otherwise hides it and calls nothing.
  static void SetActive(engine::Node& node, std::string_view preName,
                        const std::function<void()>& action = {});

  /// The key actually used: the scene name in front when isShare is false.
  static std::string Key(std::string_view name, bool isShare);
};

}  // namespace game
