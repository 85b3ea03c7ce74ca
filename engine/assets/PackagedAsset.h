#pragma once
// One asset taken out of an asset package: the object itself, kept
// type-erased, with the type it was made as and the kind name its package file
// gave it. An empty value (no object) stands for "nothing was loaded"; As<T>()
// hands the object out only as the type it really is, so a caller that asks
// for the wrong type gets null rather than a misread object.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

struct PackagedAsset {
  std::type_index type = std::type_index(typeid(void));
  std::string kind;
  std::shared_ptr<void> object;

  /// Whether an asset was loaded.
  explicit operator bool() const { return object != nullptr; }
  /// Whether the asset was made as a T.
  template <class T>
  bool Is() const {
    return object && type == std::type_index(typeid(T));
  }
  /// The asset as a T, or null when it is empty or of another type.
  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(object) : nullptr;
  }
};

}  // namespace engine
