/*
 * Stores shared assets by type and name and prefab trees by name, and fills both from a content
 * folder. LoadContent runs the folder loaders first, so that prefabs can look up the assets they
 * made, then queues the prefab files in pendingPrefabs_ and reads them in turn. A read that asks
 * FindPrefab for a queued prefab starts a nested read, so loading_, nodeLevel_ and refusedNeed_
 * describe the read in progress and are managed by ReadPendingPrefab. A refused file leaves a
 * message in the report, and loading goes on with the next one.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <set>

#include "engine/assets/PrefabNestingTooDeep.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/fields/StrictJson.h"

namespace engine {

namespace {

// Files below `folder` (any depth) whose names end in `extension`, sorted so
// that every machine reads them in the same order.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           const std::string& extension) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // A missing folder gives an empty list, so content need not have a folder for every loader.
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // The name must be longer than the extension: a file called just ".json" is skipped, as its
    // asset name would be empty.
    if (name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
      out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The file name must end in `extension`, as FilesIn ensures: "Crate.json" has 10 characters, less
// 5 leaves "Crate". Subfolders are dropped, so files in two of them can yield the same name.
std::string NameOf(const std::filesystem::path& file, const std::string& extension) {
  const std::string name = file.filename().string();
  return name.substr(0, name.size() - extension.size());
}

}  // namespace

// Only a reference is kept, so the registry must outlive the library.
AssetLibrary::AssetLibrary(const ComponentRegistry& registry) : registry_(registry) {}

AssetLibrary::~AssetLibrary() = default;

// --- shared assets -------------------------------------------------------------------

void AssetLibrary::Add(std::type_index kind, const std::string& kindName, const std::string& name,
                       std::shared_ptr<void> asset) {
  // Without a kind name the asset can still be found by type. insert_or_assign is needed because
  // std::type_index has no default constructor, which operator[] would require.
  if (!kindName.empty()) kindNames_.insert_or_assign(kindName, kind);
  // Replacing an asset drops only the library's share; holders of the old pointer keep the old
  // object.
  assets_[kind][name] = std::move(asset);
}

std::shared_ptr<void> AssetLibrary::Find(std::type_index kind, const std::string& name) const {
  const auto byKind = assets_.find(kind);
  if (byKind == assets_.end()) return nullptr;
  const auto it = byKind->second.find(name);
  return it == byKind->second.end() ? nullptr : it->second;
}

std::vector<std::string> AssetLibrary::Names(std::type_index kind) const {
  std::vector<std::string> out;
  if (const auto byKind = assets_.find(kind); byKind != assets_.end())
    for (const auto& [name, asset] : byKind->second) out.push_back(name);
  return out;
}

std::optional<std::type_index> AssetLibrary::KindNamed(std::string_view kindName) const {
  const auto it = kindNames_.find(kindName);
  if (it == kindNames_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> AssetLibrary::KindNames() const {
  std::vector<std::string> out;
  for (const auto& [name, kind] : kindNames_) out.push_back(name);
  return out;
}

// --- prefabs -------------------------------------------------------------------------

Node* AssetLibrary::AddPrefab(const std::string& name, std::unique_ptr<Node> root) {
  // Taken before the move, which leaves `root` null.
  Node* raw = root.get();
  // A replaced tree is destroyed here, so pointers to it from earlier lookups must not be used
  // afterwards.
  prefabs_[name] = std::move(root);
  // A tree added by hand settles the name: a queued file no longer gets read over it, and an
  // earlier refusal is forgotten.
  pendingPrefabs_.erase(name);
  prefabFailures_.erase(name);
  prefabCauses_.erase(name);
  return raw;
}

Node* AssetLibrary::FindPrefab(std::string_view name) {
  if (const auto it = prefabs_.find(name); it != prefabs_.end()) return it->second.get();
  // If A holds B and B holds A, the inner request for A gets null instead of starting the same
  // read without end.
  if (pendingPrefabs_.find(name) != pendingPrefabs_.end() && !IsPrefabLoading(name)) {
    LoadPendingPrefab(std::string(name));
    // Looked up again because the read may have refused the prefab.
    if (const auto it = prefabs_.find(name); it != prefabs_.end()) return it->second.get();
  }
  return nullptr;
}

std::vector<std::string> AssetLibrary::PrefabNames() const {
  // The set merges loaded and queued names, so one present in both is listed once.
  std::set<std::string> names;
  for (const auto& [name, root] : prefabs_) names.insert(name);
  for (const auto& [name, file] : pendingPrefabs_) names.insert(name);
  return {names.begin(), names.end()};
}

bool AssetLibrary::IsPrefabLoading(std::string_view name) const {
  return std::find(loading_.begin(), loading_.end(), name) != loading_.end();
}

std::string AssetLibrary::PrefabFailure(std::string_view name) const {
  const auto it = prefabFailures_.find(name);
  return it == prefabFailures_.end() ? std::string() : it->second;
}

void AssetLibrary::LoadPendingPrefab(const std::string& name) {
  // Read on its own, a prefab may find that one it holds nests too deep there;
  // that one is then read on its own first, and this one again.
  const bool inside = !loading_.empty();
  // If A nests too deep at P, the read of A returns P; P is read alone, then A again. This ends
  // because a returned name was still queued and its own read takes it out of the queue.
  while (const std::optional<std::string> first = ReadPendingPrefab(name, inside))
    LoadPendingPrefab(*first);
}

// Returns nothing once the prefab is settled, loaded or refused, or the name of one to read first.
// A nested read that goes too deep throws instead, so that the outermost read decides.
std::optional<std::string> AssetLibrary::ReadPendingPrefab(const std::string& name, bool inside) {
  const auto it = pendingPrefabs_.find(name);
  if (it == pendingPrefabs_.end()) return std::nullopt;
  // Copied because the erase below invalidates `it`, and the path is needed again if the prefab is
  // put back.
  const std::filesystem::path file = it->second;
  pendingPrefabs_.erase(it);
  // Inside another prefab's read, levels count on (one more for the file), which
  // bounds how deep reads go; otherwise the prefab is read as if on its own.
  const int outerLevel = nodeLevel_;
  // With nodeLevel_ at 4, a nested read starts at 5; a read on its own starts at 0.
  nodeLevel_ = inside ? nodeLevel_ + 1 : 0;
  loading_.push_back(name);
  // Cleared so that a need noted in an earlier read is not blamed for this one's failure.
  refusedNeed_.clear();
  // Guards against restoring twice: the too-deep handler restores early and may then go on to the
  // code after the try, where a second pop_back would remove another prefab's entry.
  bool reading = true;
  const auto restore = [&] {
    loading_.pop_back();
    nodeLevel_ = outerLevel;
    reading = false;
  };
  SceneLoader loader(nullptr, *this);
  PrefabLoadResult result;
  try {
    result = loader.LoadPrefab(file);
  } catch (const PrefabNestingTooDeep& deep) {
    // Nothing is decided about this prefab: it waits to be read again.
    restore();
    pendingPrefabs_.insert_or_assign(name, file);
    // Each nested read puts its own prefab back in the queue on the way out, so the outermost one
    // finds them all still waiting.
    if (inside) throw;
    // Another prefab is worth reading first only if it is still queued; otherwise this one is
    // refused for good and leaves the queue, which ends the caller's loop.
    if (deep.innermost != name && pendingPrefabs_.count(deep.innermost) != 0) return deep.innermost;
    pendingPrefabs_.erase(name);
    result.name = name;
    result.error = deep.Describe(file.string());
    Log::Error(result.error);
  } catch (...) {
    restore();
    throw;
  }
  if (reading) restore();
  if (!result) {
    prefabFailures_[name] = result.error;
    // A prefab refused for one it holds reports that one's own reason, so that a
    // long chain of refusals does not repeat every message before it.
    prefabCauses_[name] = refusedNeed_.empty() ? result.error : PrefabFailureCause(refusedNeed_);
    // report_ is set only while LoadContent runs; prefabs read at other times are not counted.
    if (report_) report_->errors.push_back(result.error);
  } else if (report_) {
    ++report_->prefabs;
  }
  return std::nullopt;
}

// If A holds B, B holds C and C fails with message E, the cause stored for B is E, and so is the
// one for A.
std::string AssetLibrary::PrefabFailureCause(std::string_view name) const {
  const auto it = prefabCauses_.find(name);
  return it == prefabCauses_.end() ? PrefabFailure(name) : it->second;
}

// The last name noted during a read wins.
void AssetLibrary::NoteRefusedNeed(std::string name) {
  refusedNeed_ = std::move(name);
}

// --- content folders -----------------------------------------------------------------

void AssetLibrary::RegisterFolderLoader(AssetFolderLoader loader) {
  folderLoaders_.push_back(std::move(loader));
}

void AssetLibrary::AddPrefabFolder(std::string folder) {
  // A folder listed twice would have each of its prefabs refused as a duplicate of itself.
  if (std::find(prefabFolders_.begin(), prefabFolders_.end(), folder) == prefabFolders_.end())
    prefabFolders_.push_back(std::move(folder));
}

ContentLoadReport AssetLibrary::LoadContent(const std::filesystem::path& contentFolder) {
  ContentLoadReport report;
  const auto refuse = [&report](std::string message) {
    // Logged before the message is moved into the report.
    Log::Error(message);
    report.errors.push_back(std::move(message));
  };
  std::error_code ec;
  if (!std::filesystem::is_directory(contentFolder, ec)) {
    refuse(contentFolder.string() + ": the content folder does not exist");
    return report;
  }

  for (const AssetFolderLoader& loader : folderLoaders_) {
    for (const auto& file : FilesIn(contentFolder / loader.folder, loader.extension)) {
      // One try per file, so a refused file does not stop those after it, and only a load that
      // returns is counted.
      try {
        loader.load(AssetFile{file, NameOf(file, loader.extension), *this});
        ++report.assetFiles;
      } catch (const ContentError& e) {
        refuse(e.Describe(file.string()));
      } catch (const std::exception& e) {
        refuse(file.string() + ": " + e.what());
      }
    }
  }

  // Prefabs are read in name order, each dependency as soon as another asks for it.
  std::map<std::string, std::filesystem::path> found;
  for (const std::string& folder : prefabFolders_) {
    for (const auto& file : FilesIn(contentFolder / folder, ".json")) {
      const std::string name = NameOf(file, ".json");
      // With a/Door.json and b/Door.json in one prefab folder, the first in sorted order keeps the
      // name and the second is refused.
      if (const auto it = found.find(name); it != found.end()) {
        refuse(file.string() + ": the prefab name \"" + name + "\" is taken by " +
               it->second.string() + "; prefab names must be unique, rename one");
        continue;
      }
      if (prefabs_.find(name) != prefabs_.end()) {
        refuse(file.string() + ": a prefab named \"" + name +
               "\" is already loaded; prefab names must be unique");
        continue;
      }
      found.emplace(name, file);
    }
  }
  // All files are queued before the first is read, so a prefab can ask for one that comes later in
  // name order.
  for (const auto& [name, file] : found) pendingPrefabs_.insert_or_assign(name, file);
  report_ = &report;
  // Walks `found` because reads erase from pendingPrefabs_; names already read as a dependency are
  // skipped.
  for (const auto& [name, file] : found)
    if (pendingPrefabs_.find(name) != pendingPrefabs_.end()) LoadPendingPrefab(name);
  // `report` is a local, so the pointer must not outlast this call.
  report_ = nullptr;
  return report;
}

Json AssetLibrary::ReadJson(const AssetFile& file) {
  return ParseStrictJson(ReadContentFile(file.path));
}

}  // namespace engine
