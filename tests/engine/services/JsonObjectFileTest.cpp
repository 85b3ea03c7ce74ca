/*
 * Runs one table of settings files, good and bad, through the JSON object reader and then through
 * the two services that load such files. Each case puts its content at a path in a fresh temporary
 * folder, reads it, and checks the result and the error text. A missing file is no failure: the
 * direct reader reports it as Absent, and the services return true for it.
 */
#include "engine/services/JsonObjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/LaunchSettings.h"
#include "engine/services/PublisherSdkStandIn.h"
#include "engine/storage/TempDir.h"

namespace engine {
namespace {

// What stands at the settings file's place.
enum class Content { Nothing, Folder, Text };

// A file to set up and what reading it must give; the fragment is a part of the error text, not
// the whole of it.
struct Case {
  const char* name;
  Content content;
  const char* text;
  JsonObjectFileRead result;
  const char* errorFragment;
};

// The refusals cover three stages: the path is not a file, the text does not parse or holds a
// number such as 1e400 that no double can hold, and valid JSON whose top level is not an object.
const Case kCases[] = {
    {"no file", Content::Nothing, "", JsonObjectFileRead::Absent, ""},
    {"an object", Content::Text, R"({"SDK": "MD"})", JsonObjectFileRead::Read, ""},
    {"a folder", Content::Folder, "", JsonObjectFileRead::Refused, "is not a file"},
    {"cut short", Content::Text, R"({"SDK": )", JsonObjectFileRead::Refused, "not valid JSON"},
    {"empty", Content::Text, "", JsonObjectFileRead::Refused, "not valid JSON"},
    {"a number past a double", Content::Text, R"({"SDK": "MD", "a": 1e400})",
     JsonObjectFileRead::Refused, "write a smaller number"},
    {"an array", Content::Text, R"(["MD"])", JsonObjectFileRead::Refused,
     "must hold a JSON object, found array"},
};

// Returns the path even when nothing is put there, so the absent case reads a real but unused
// place.
std::filesystem::path Place(const storage_test::TempDir& dir, const Case& c) {
  const std::filesystem::path path = dir / "settings.json";
  if (c.content == Content::Folder) std::filesystem::create_directory(path);
  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the path is returned.
  if (c.content == Content::Text) std::ofstream(path, std::ios::binary) << c.text;
  return path;
}

TEST(JsonObjectFileTest, ReadsOneObjectAndNamesTheFileWhenRefusing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    storage_test::TempDir dir;
    const std::filesystem::path path = Place(dir, c);
    // Both outputs start with leftovers: a refusal must leave the value as it was, while a read or
    // an absent file must clear the old error.
    nlohmann::json out = "untouched";
    std::string error = "stale";
    EXPECT_EQ(ReadJsonObjectFile(path, "the test file", out, error), c.result);
    if (c.result == JsonObjectFileRead::Refused) {
      EXPECT_NE(error.find("the test file " + path.string()), std::string::npos) << error;
      EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
      EXPECT_EQ(out, "untouched");
    } else {
      EXPECT_EQ(error, "");
    }
    if (c.result == JsonObjectFileRead::Read) {
      EXPECT_EQ(out.at("SDK"), "MD");
    }
  }
}

// Both stand-ins read through the one reader, so they refuse the same things
// with the same words (a folder used to read as an empty, broken file).
TEST(JsonObjectFileTest, LaunchSettingsAndRemoteConfigurationRefuseAlike) {
  const std::function<bool(Engine&, const std::filesystem::path&, std::string&)> readers[] = {
      [](Engine& engine, const std::filesystem::path& path, std::string& error) {
        return LaunchSettings::Of(engine).ReadFile(path, error);
      },
      [](Engine& engine, const std::filesystem::path& path, std::string& error) {
        return dynamic_cast<PublisherSdkStandIn&>(PublisherSdk::Of(engine))
            .LoadRemoteConfig(path, error);
      },
  };
  for (const auto& read : readers) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.name);
      storage_test::TempDir dir;
      const std::filesystem::path path = Place(dir, c);
      // A new engine per case keeps settings loaded by one case out of the next.
      Engine engine;
      std::string error;
      // Absent and Read both count as success here; the bool does not tell them apart.
      EXPECT_EQ(read(engine, path, error), c.result != JsonObjectFileRead::Refused);
      EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
      if (c.result == JsonObjectFileRead::Refused) {
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
      }
    }
  }
}

}  // namespace
}  // namespace engine
