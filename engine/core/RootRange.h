#pragma once
// The roots of a scene, in order, as a range for loops and queries. The scene
// keeps its roots in slots and leaves a slot empty when a root goes, so that
// taking a root out costs the same however many there are; the range skips
// empty slots. It walks by position, so roots added or removed during a walk
// never leave it pointing at freed memory.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

class Node;

class RootRange {
 public:
  using Slots = std::vector<std::unique_ptr<Node>>;

  /// Steps through the occupied slots.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::unique_ptr<Node>;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::unique_ptr<Node>*;
    using reference = const std::unique_ptr<Node>&;

    Iterator() = default;
    Iterator(const Slots* slots, std::size_t index) : slots_(slots), index_(index) { SkipEmpty(); }
    reference operator*() const { return (*slots_)[index_]; }
    pointer operator->() const { return &(*slots_)[index_]; }
    Iterator& operator++() {
      ++index_;
      SkipEmpty();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const {
      return AtEnd() == other.AtEnd() && (AtEnd() || index_ == other.index_);
    }

   private:
    bool AtEnd() const { return !slots_ || index_ >= slots_->size(); }
    void SkipEmpty() {
      while (!AtEnd() && !(*slots_)[index_]) ++index_;
    }
    const Slots* slots_ = nullptr;
    std::size_t index_ = 0;
  };

  RootRange(const Slots& slots, const std::size_t& emptySlots)
      : slots_(&slots), emptySlots_(&emptySlots) {}

  Iterator begin() const { return Iterator(slots_, 0); }
  Iterator end() const { return Iterator(slots_, slots_->size()); }
  /// Number of roots.
  std::size_t size() const { return slots_->size() - *emptySlots_; }
  /// Whether the scene has no roots.
  bool empty() const { return size() == 0; }

 private:
  const Slots* slots_;
  const std::size_t* emptySlots_;
};

}  // namespace engine
