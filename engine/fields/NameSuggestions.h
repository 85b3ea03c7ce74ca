#pragma once
// Close-name suggestions for error messages: when a file names a component
// type, field, prefab or asset that does not exist, the message lists the
// known names that look like a typo of it, so the author sees the fix at once.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The candidates that look like a misspelling of `wanted` (case-insensitive edit
/// distance within a third of its length, or one a prefix of the other), closest
/// first, at most `limit`.
std::vector<std::string> CloseNames(std::string_view wanted,
                                    const std::vector<std::string>& candidates,
                                    std::size_t limit = 3);

/// " (close: A, B)" for the close names, or an empty text when none is close.
std::string CloseNamesNote(std::string_view wanted, const std::vector<std::string>& candidates);

/// The names joined with ", ".
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace engine
