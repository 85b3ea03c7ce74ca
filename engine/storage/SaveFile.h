#pragma once
// The typed save file: values of several types under text keys, in their own
// table of the preferences database, so each save is as durable as a
// preference set. Every type has its save and load pair; a load gives the
// caller's default when the key is absent or holds another type (LoadDouble
// does not read a float, LoadInt does not read a bool). Any other object goes
// in as JSON: SaveJson / SaveObject store it, Load returns whatever is stored
// as a JSON value, and LoadObject converts it back with nlohmann's from_json.
//
// A SaveFile belongs to its PrefsStore (PrefsStore::File); errors of single
// saves and loads are logged and never thrown.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class StorageDatabase;

class SaveFile {
 public:
  /// A save file over the table of `database`, which must outlive it.
  explicit SaveFile(StorageDatabase& database);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// The running engine's save file (that of its PrefsStore).
  static SaveFile& Current();

  /// Saves an int; false (and an error logged) when it could not be written.
  bool SaveInt(std::string_view key, int value);
  /// The int under `key`, or `defaultValue`.
  int LoadInt(std::string_view key, int defaultValue = 0) const;
  /// Saves a float.
  bool SaveFloat(std::string_view key, float value);
  /// The float under `key`, or `defaultValue`.
  float LoadFloat(std::string_view key, float defaultValue = 0.0f) const;
  /// Saves a double.
  bool SaveDouble(std::string_view key, double value);
  /// The double under `key`, or `defaultValue`.
  double LoadDouble(std::string_view key, double defaultValue = 0.0) const;
  /// Saves a bool.
  bool SaveBool(std::string_view key, bool value);
  /// The bool under `key`, or `defaultValue`.
  bool LoadBool(std::string_view key, bool defaultValue = false) const;
  /// Saves text.
  bool SaveString(std::string_view key, std::string_view value);
  /// The text under `key`, or `defaultValue`.
  std::string LoadString(std::string_view key, std::string_view defaultValue = {}) const;
  /// Saves any JSON value (invalid UTF-8 in its strings is replaced by U+FFFD).
  bool SaveJson(std::string_view key, const nlohmann::json& value);
  /// Whatever is stored under `key` as a JSON value (a number, bool, text or
  /// the saved JSON), or `defaultValue` when absent.
  nlohmann::json Load(std::string_view key, nlohmann::json defaultValue = nullptr) const;

  /// Saves any object nlohmann-json can convert (a to_json for it in scope).
  template <class T>
  bool SaveObject(std::string_view key, const T& value) {
    return SaveJson(key, nlohmann::json(value));
  }
  /// The object under `key` converted back with from_json, or `defaultValue`
  /// when absent or not convertible.
  template <class T>
  T LoadObject(std::string_view key, T defaultValue) const {
    if (!Has(key)) return defaultValue;
    try {
      return Load(key).get<T>();
    } catch (const nlohmann::json::exception&) {
      return defaultValue;
    }
  }

  /// Whether anything is saved under `key`.
  bool Has(std::string_view key) const;
  /// Removes `key`; nothing happens when it is absent.
  void Delete(std::string_view key);
  /// Removes every saved value.
  void DeleteAll();
  /// Every saved key, sorted.
  std::vector<std::string> Keys() const;

 private:
  struct Statements;
  template <class Bind>
  bool Write(std::string_view key, const char* type, Bind bindValue);
  template <class T, class Decode>
  T Read(std::string_view key, const char* type, T defaultValue, Decode decode) const;

  StorageDatabase& db_;
  std::unique_ptr<Statements> sql_;
};

}  // namespace engine
