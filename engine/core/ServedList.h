#pragma once
// The components one service works on (renderers, cameras, audio sources),
// kept by the service as they are enabled and disabled, so that a frame never
// has to search the scene for them. Every frame may ask for them in hierarchy
// order: the list is only sorted again when a member joined or the scene's
// tree was rearranged since the last time, and sorting allocates nothing.
//
// Members are held by raw pointer because they leave the list in their
// OnDisable, which every destruction runs first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/HierarchyOrder.h"

namespace engine {

template <class T>
class ServedList {
 public:
  /// Adds a member; enable and disable come in pairs, so it is not one yet.
  void Add(T& item) { items_.push_back(&item); }
  /// Takes a member out; false when it was not in the list.
  bool Remove(T& item) {
    // Newest first: what was enabled last tends to go first.
    for (std::size_t i = items_.size(); i-- > 0;) {
      if (items_[i] != &item) continue;
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      if (sortedCount_ > i) --sortedCount_;
      return true;
    }
    return false;
  }
  /// Whether `item` is a member.
  bool Contains(const T& item) const {
    return std::find(items_.begin(), items_.end(), &item) != items_.end();
  }
  /// Number of members.
  std::size_t Size() const { return items_.size(); }
  /// The members in the order they joined (or were last sorted in).
  const std::vector<T*>& Items() const { return items_; }

  /// The members in hierarchy order, for a scene at `hierarchyRevision`.
  const std::vector<T*>& InHierarchyOrder(std::uint64_t hierarchyRevision) {
    const auto before = [](const T* a, const T* b) { return ComesBeforeInHierarchy(*a, *b); };
    if (hierarchyRevision != revision_) {
      // Nodes moved: the whole order may have changed.
      revision_ = hierarchyRevision;
      if (!std::is_sorted(items_.begin(), items_.end(), before))
        std::sort(items_.begin(), items_.end(), before);
    } else {
      // Only members that joined since the last call are out of place; a
      // loaded scene enables in hierarchy order, so most go at the end.
      for (std::size_t i = sortedCount_; i < items_.size(); ++i) {
        const auto first = items_.begin();
        const auto at = first + static_cast<std::ptrdiff_t>(i);
        if (i == 0 || !before(*at, *(at - 1))) continue;
        std::rotate(std::upper_bound(first, at, *at, before), at, at + 1);
      }
    }
    sortedCount_ = items_.size();
    return items_;
  }

 private:
  std::vector<T*> items_;
  std::size_t sortedCount_ = 0;  // the first this many are in hierarchy order
  std::uint64_t revision_ = 0;
};

}  // namespace engine
