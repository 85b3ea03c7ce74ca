#pragma once
// How much one content file, or one load, may ask of the game. Content is data
// anyone can edit, so a file must never be able to crash the game or exhaust
// the machine: past these limits a file is refused with a message, not read.
// They sit far above anything the game ships, so a real scene never meets one.

#include <cstddef>

namespace engine {

/// The largest content file read at all; the game's own files are a few kilobytes.
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{64} * 1024 * 1024;

/// How deep the finished node tree of a scene or prefab may be; a prefab copy counts
/// with its whole tree, from the node that names it. Prefab files read inside one
/// another count on the same way (one more level per file), which bounds how deep
/// the reading itself goes, so a chain of files meets the limit as one deep file does.
inline constexpr int kMaxNodeDepth = 200;

/// How deep JSON values may nest in any content file. A node level takes two JSON
/// levels (the node, its "children" array), so a file can reach kMaxNodeDepth and be
/// told about it in node terms, with room to spare for component values.
inline constexpr int kMaxJsonDepth = 5 * kMaxNodeDepth;

/// How many nodes one scene or prefab file may make, prefab copies included: a few
/// small files that copy each other twice over would otherwise grow exponentially.
inline constexpr std::size_t kMaxNodesPerLoad = 100'000;

/// How long a chain of packages, each needing the next, a manifest may hold. Opening a
/// package opens its whole chain first; the game's packages need one or two others.
inline constexpr int kMaxPackageChain = 64;

}  // namespace engine
