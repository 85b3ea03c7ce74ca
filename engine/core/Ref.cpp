/*
 * Tracks the clone context active on each thread and redirects copied handles to the cloned
 * objects.
 */
#include "engine/core/Ref.h"

namespace engine {

namespace {
thread_local CloneContext* t_current = nullptr;
}

CloneContext::CloneContext() : previous_(t_current) {
  t_current = this;
}

CloneContext::~CloneContext() {
  // Restoring the previous context lets clones nest.
  t_current = previous_;
}

CloneContext* CloneContext::Current() {
  return t_current;
}

Object* CloneContext::Lookup(const Object* original) const {
  const auto it = map_.find(original);
  return it == map_.end() ? nullptr : it->second;
}

void CloneContext::RemapAll() {
  for (RefBase* ref : refs_) {
    // Handles to objects without a recorded copy keep their target.
    if (Object* copy = Lookup(ref->target_)) ref->Reset(copy);
  }
  refs_.clear();
}

}  // namespace engine
