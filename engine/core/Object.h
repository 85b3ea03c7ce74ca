#pragma once
// Base of everything that lives in a scene and can be destroyed: nodes and
// components. Each object carries a lifetime token; weak handles (Ref<T>) watch
// that token, so a handle to a destroyed object reads as none.

#include <memory>

namespace engine {

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  /// A copy is a new object with a lifetime of its own.
  Object(const Object&) : token_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }

  /// The token handles watch; expires when the object is freed.
  std::weak_ptr<char> LifetimeToken() const { return token_; }

  /// True once Destroy was asked for (the object still lives until the frame ends).
  bool IsDestroyQueued() const { return destroyQueued_; }

 private:
  friend class Engine;
  friend class Node;
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
  bool destroyQueued_ = false;
};

}  // namespace engine
