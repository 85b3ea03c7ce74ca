#pragma once
// How much one content file, or one load, may ask of the game. Content is data
// anyone can edit, so a file must never be able to crash the game or exhaust
// the machine: past these limits a file is refused with a message, not read.
// They sit far above anything the game ships, so a real scene never meets one.

#include <cstddef>

namespace engine {

/// The largest content file read at all; the game's own files are a few kilobytes.
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{64} * 1024 * 1024;

/// How deep nodes may nest in one load. Nodes of a prefab copied into a file count
/// on from the node that names the prefab, through every prefab read inside another,
/// so a chain of prefab files meets the same limit as one deep file.
inline constexpr int kMaxNodeDepth = 200;

/// How deep JSON values may nest in any content file. A node level takes two JSON
/// levels (the node, its "children" array), so a file can reach kMaxNodeDepth and be
/// told about it in node terms, with room to spare for component values.
inline constexpr int kMaxJsonDepth = 5 * kMaxNodeDepth;

/// How many nodes one scene or prefab file may make, prefab copies included: a few
/// small files that copy each other twice over would otherwise grow exponentially.
inline constexpr std::size_t kMaxNodesPerLoad = 100'000;

}  // namespace engine
