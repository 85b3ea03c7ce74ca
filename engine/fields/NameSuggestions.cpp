/*
 * Ranks known names by how likely the wanted one is a slip for them. Each candidate is scored by
 * edit distance, kept if it is near enough or shares a prefix, then sorted and cut to the limit;
 * the note wraps that list for an error message.
 */
#include "engine/fields/NameSuggestions.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

char Lower(char c) {
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edits (insert, delete, replace, swap of neighbours) between two names,
// ignoring case: "form" is one swap from "from".
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t width = b.size() + 1;
  // Cell (i, j) holds the edits between the first i characters of a and the first j of b, so the
  // last cell is the answer.
  std::vector<std::size_t> d((a.size() + 1) * width);
  const auto at = [&d, width](std::size_t i, std::size_t j) -> std::size_t& {
    return d[i * width + j];
  };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // For "from" and "form", cell (3, 3) takes cell (1, 1), which is 0, plus one swap, giving 1
      // instead of two replacements.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
          Lower(a[i - 2]) == Lower(b[j - 1]))
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(a.size(), b.size());
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

}  // namespace

std::vector<std::string> CloseNames(std::string_view wanted,
                                    const std::vector<std::string>& candidates, std::size_t limit) {
  // Integer division: a 9-letter name allows 3 edits, while names under 6 letters still get 1.
  const std::size_t allowed = std::max<std::size_t>(1, wanted.size() / 3);
  std::vector<std::pair<std::size_t, std::string>> scored;
  for (const std::string& candidate : candidates) {
    // Only an exact match is dropped; a name differing just in case scores 0 and sorts first.
    if (candidate == wanted) continue;
    std::size_t distance = EditDistance(wanted, candidate);
    // "Plug" for "PlugCtrl" is a likely slip too, however long the rest is.
    const bool prefix =
        std::min(wanted.size(), candidate.size()) >= 3 &&
        (StartsWithIgnoringCase(candidate, wanted) || StartsWithIgnoringCase(wanted, candidate));
    if (distance > allowed && !prefix) continue;
    // "Plug" against "PlugCtrl" is 4 edits with 1 allowed; capping it to 1 ranks it level with the
    // weakest accepted typo.
    if (prefix) distance = std::min(distance, allowed);
    scored.emplace_back(distance, candidate);
  }
  // Pairs compare by distance first, then by name, so ties come out in a stable order whatever the
  // candidates' order.
  std::sort(scored.begin(), scored.end());
  std::vector<std::string> out;
  for (auto& entry : scored) {
    if (out.size() >= limit) break;
    out.push_back(std::move(entry.second));
  }
  return out;
}

std::string CloseNamesNote(std::string_view wanted, const std::vector<std::string>& candidates) {
  const std::vector<std::string> close = CloseNames(wanted, candidates);
  return close.empty() ? std::string() : " (close: " + JoinNames(close) + ")";
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

}  // namespace engine
