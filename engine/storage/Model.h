#pragma once
// Base of a model kept in a ModelContainer that wants a set-up step: the
// container calls OnInit once, when it first hands the model out, after every
// model registered with it so far exists. That is where a model loads its
// stored values (without notifying) and binds the handlers that save them.
// Models need not derive from it; those that do not simply get no call.

namespace engine {

class ModelContainer;

class Model {
 public:
  virtual ~Model() = default;

 protected:
  /// Set-up, run once by the owning container; may Get other models from it.
  virtual void OnInit() {}

 private:
  friend class ModelContainer;
  bool initialised_ = false;
};

}  // namespace engine
