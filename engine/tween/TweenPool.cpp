#include "engine/tween/TweenPool.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PLUGS_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define PLUGS_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define PLUGS_POISON(block, bytes) ((void)(block), (void)(bytes))
#define PLUGS_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace engine {

namespace {

constexpr std::size_t kStep = 16;
// Larger blocks (a sequence with a long timeline is not one: its steps live in
// a vector of their own) go to the heap as they are.
constexpr std::size_t kLargest = 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  std::mutex mutex;
  std::array<FreeBlock*, kLargest / kStep> heads{};
  std::size_t waiting = 0;
};

// Never destroyed: a tween handle kept in a static may give its block back
// after every other static has gone.
Lists& TheLists() {
  static Lists* lists = new Lists;
  return *lists;
}

std::size_t ListOf(std::size_t bytes) {
  return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace

void* TweenPool::Take(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  const std::size_t list = ListOf(bytes);
  Lists& lists = TheLists();
  {
    const std::lock_guard<std::mutex> lock(lists.mutex);
    if (FreeBlock* block = lists.heads[list]) {
      PLUGS_UNPOISON(block, (list + 1) * kStep);
      lists.heads[list] = block->next;
      --lists.waiting;
      return block;
    }
  }
  return ::operator new((list + 1) * kStep);
}

void TweenPool::Give(void* block, std::size_t bytes) {
  if (!block) return;
  if (bytes == 0 || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t list = ListOf(bytes);
  Lists& lists = TheLists();
  const std::lock_guard<std::mutex> lock(lists.mutex);
  auto* free = static_cast<FreeBlock*>(block);
  free->next = lists.heads[list];
  lists.heads[list] = free;
  ++lists.waiting;
  // A tween read after its block was given back shows up under the sanitizer.
  // The link to the next block stays readable: the leak checker follows only
  // readable memory, and would take the blocks behind it for lost.
  PLUGS_POISON(static_cast<char*>(block) + kStep, list * kStep);
}

std::size_t TweenPool::Waiting() {
  Lists& lists = TheLists();
  const std::lock_guard<std::mutex> lock(lists.mutex);
  return lists.waiting;
}

}  // namespace engine
