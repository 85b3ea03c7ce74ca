#pragma once
// The asset kinds that package files may hold, by the kind name each asset
// entry gives ("manifest", "playerdata"): for each, the type it is read as and
// the reader that turns the entry's "data" value into an object. The engine
// registers its own kinds (the manifest); the game adds the kinds of its data
// assets when it registers its components. A reader throws (FieldError,
// ContentError or any std::exception with a message) to refuse the data.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetPackageKinds {
 public:
  using Reader = std::function<std::shared_ptr<void>(const nlohmann::json& data)>;

  /// One registered kind.
  struct Kind {
    std::type_index type;
    Reader read;
  };

  /// Kinds with the engine's own (the manifest) registered.
  AssetPackageKinds();

  /// The kinds every package store of the program reads with.
  static AssetPackageKinds& Global();

  /// Adds (or replaces) the kind `name`, read as an A by `read`.
  template <class A>
  void Register(const std::string& name,
                std::function<std::shared_ptr<A>(const nlohmann::json&)> read) {
    Add(name, std::type_index(typeid(A)),
        [read = std::move(read)](const nlohmann::json& data) -> std::shared_ptr<void> {
          return read(data);
        });
  }
  /// The type-erased form of Register.
  void Add(const std::string& name, std::type_index type, Reader read);
  /// The kind called `name`, or null.
  const Kind* Find(std::string_view name) const;
  /// Every kind name, sorted (for messages).
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace engine
