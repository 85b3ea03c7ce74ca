/*
 * Opens a JSON package of named assets and makes each object only when it is first asked for. Open
 * checks the shape and kind of the entries, while their data stays unread JSON until LoadAsset
 * hands it to the kind's reader and keeps the result. LoadAssetAsync only queues a request;
 * CompletePending, meant to be called repeatedly, finishes the due ones through the same
 * LoadAsset. After Close, loads are refused with an error.
 */
#include "engine/assets/AssetPackage.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPackageKinds.h"
#include "engine/fields/FieldCodec.h"
#include "engine/fields/JsonFile.h"
#include "engine/fields/StrictJson.h"

namespace engine {

namespace {

std::string KindList(const AssetPackageKinds& kinds) {
  std::string list;
  for (const std::string& name : kinds.Names())
    list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list;
}

}  // namespace

// An entry holds its raw JSON and, once loaded, its object. `kind` points to what the
// AssetPackageKinds passed to Open returned, so that must stay valid as long as the package loads
// assets.
struct AssetPackage::Entries {
  struct Entry {
    std::string kindName;
    const AssetPackageKinds::Kind* kind = nullptr;
    nlohmann::json data;
    std::shared_ptr<void> object;  // made on the first load
  };
  std::map<std::string, Entry, std::less<>> byName;
};

AssetPackage::AssetPackage(std::string name, std::unique_ptr<Entries> entries)
    : name_(std::move(name)), entries_(std::move(entries)) {}

AssetPackage::~AssetPackage() = default;

// All or nothing: one malformed entry or unknown kind refuses the whole package with null and
// `error` set, so later loads can rely on `kind` being non-null.
std::shared_ptr<AssetPackage> AssetPackage::Open(const std::filesystem::path& file,
                                                 std::string name, const AssetPackageKinds& kinds,
                                                 std::string& error) {
  nlohmann::json root;
  if (!ReadJsonFile(file.string(), root, error)) return nullptr;
  const std::string source = file.string();
  if (!root.is_object() || !root.contains("assets") || !root.at("assets").is_object()) {
    error = AssetFileError(source, "",
                           "expected a package {\"package\": name, \"assets\": {\"AssetName\": "
                           "{\"kind\": ..., \"data\": ...}}}");
    return nullptr;
  }
  auto entries = std::make_unique<Entries>();
  for (const auto& [assetName, entry] : root.at("assets").items()) {
    // The name is escaped so that a slash in it does not read as a further step of the pointer.
    const std::string pointer = "/assets/" + EscapePointerStep(assetName);
    if (!entry.is_object() || !entry.contains("kind") || !entry.at("kind").is_string() ||
        !entry.contains("data")) {
      error = AssetFileError(source, pointer,
                             "expected an asset entry {\"kind\": text, \"data\": value}");
      return nullptr;
    }
    const std::string kindName = entry.at("kind").get<std::string>();
    const AssetPackageKinds::Kind* kind = kinds.Find(kindName);
    if (!kind) {
      error = AssetFileError(
          source, pointer + "/kind",
          "unknown asset kind \"" + kindName + "\"; known kinds: " + KindList(kinds));
      return nullptr;
    }
    entries->byName.emplace(assetName, Entries::Entry{kindName, kind, entry.at("data"), nullptr});
  }
  return std::shared_ptr<AssetPackage>(new AssetPackage(std::move(name), std::move(entries)));
}

std::vector<std::string> AssetPackage::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_->byName) names.push_back(name);
  return names;
}

PackagedAsset AssetPackage::LoadAsset(std::string_view name, std::string& error) {
  // Checked before the lookup, so a closed package refuses even assets it has already made.
  if (!open_) {
    error = "package \"" + name_ + "\" is closed; open it again before loading \"" +
            std::string(name) + "\"";
    return {};
  }
  const auto it = entries_->byName.find(name);
  if (it == entries_->byName.end()) {
    std::string names;
    for (const std::string& n : AssetNames()) names += (names.empty() ? "\"" : ", \"") + n + "\"";
    error = "package \"" + name_ + "\" has no asset \"" + std::string(name) + "\" (it holds " +
            (names.empty() ? std::string("none") : names) + ")";
    return {};
  }
  // A reference, not a copy, so that the object made below is stored in the package.
  Entries::Entry& entry = it->second;
  // Later loads share the object made first. A failed read leaves it null, so the next call tries
  // again.
  if (!entry.object) {
    try {
      entry.object = entry.kind->read(entry.data);
    } catch (const FieldError& e) {
      // The field's pointer follows "data" directly: for "/speed" the message says "data/speed".
      error = "package \"" + name_ + "\": asset \"" + it->first + "\": data" + e.Pointer() + ": " +
              e.what();
      return {};
    } catch (const std::exception& e) {
      error = "package \"" + name_ + "\": asset \"" + it->first + "\": " + e.what();
      return {};
    }
    if (!entry.object) {
      error = "package \"" + name_ + "\": asset \"" + it->first + "\": its reader made nothing";
      return {};
    }
  }
  return PackagedAsset{entry.kind->type, entry.kindName, entry.object};
}

PackagedAsset AssetPackage::LoadAsset(std::string_view name, std::type_index type,
                                      std::string& error) {
  PackagedAsset asset = LoadAsset(name, error);
  // An empty result keeps the error already set. On a type mismatch the object has been made and
  // stays stored for a later load of the right type.
  if (asset && asset.type != type) {
    error = "package \"" + name_ + "\": asset \"" + std::string(name) + "\" is a \"" + asset.kind +
            "\", not of the type asked for";
    return {};
  }
  return asset;
}

// Does not check the name, the type or whether the package is open; such errors reach the request
// when CompletePending finishes it.
std::shared_ptr<AssetPackageRequest> AssetPackage::LoadAssetAsync(
    std::string_view name, std::optional<std::type_index> type) {
  auto request = std::make_shared<AssetPackageRequest>(std::string(name), type, servings_);
  pending_.push_back(request);
  return request;
}

bool AssetPackage::CompletePending() {
  // The count goes up before any request is finished. A request stamped 5 is passed over by the
  // call that takes serving 5 and finished by the one that takes 6.
  const std::int64_t serving = servings_++;
  // Requests made by what a finished request calls wait for a later frame.
  std::vector<std::shared_ptr<AssetPackageRequest>> waiting;
  std::vector<std::shared_ptr<AssetPackageRequest>> due;
  for (auto& request : pending_)
    (request->AskedInServing() < serving ? due : waiting).push_back(std::move(request));
  // Set before any Finish runs, since what it calls may queue new requests; the loop below walks
  // the local `due` and is not disturbed. If the package gets closed on the way, the remaining due
  // requests finish with the closed error.
  pending_ = std::move(waiting);
  for (auto& request : due) {
    std::string error;
    PackagedAsset asset = request->Type() ? LoadAsset(request->AssetName(), *request->Type(), error)
                                          : LoadAsset(request->AssetName(), error);
    request->Finish(std::move(asset), std::move(error));
  }
  // True while requests still wait for another call.
  return !pending_.empty();
}

void AssetPackage::Close(bool releaseLoaded) {
  // Closed first, so that a load attempted from a Finish below is already refused.
  open_ = false;
  // Moved out because Finish may lead to new requests, which would change the list being walked;
  // the clear gives the moved-from vector a known state.
  auto waiting = std::move(pending_);
  pending_.clear();
  for (auto& request : waiting)
    request->Finish({}, "package \"" + name_ + "\" was closed before \"" + request->AssetName() +
                            "\" was read");
  // Drops only the package's share; objects that callers still hold live on. Without
  // `releaseLoaded` they stay here until the package is destroyed.
  if (releaseLoaded)
    for (auto& [name, entry] : entries_->byName) entry.object.reset();
}

}  // namespace engine
