#include "engine/ui/RichText.h"

#include <array>

namespace engine {

namespace {

bool IsMarkupTag(std::string_view tag) {
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  const std::size_t eq = tag.find('=');
  const std::string_view name = tag.substr(0, eq);
  static constexpr std::array<std::string_view, 6> kNames = {"b", "i", "u", "s", "size", "color"};
  for (const std::string_view known : kNames)
    if (name == known)
      return eq == std::string_view::npos ? true : known == "size" || known == "color";
  return false;
}

}  // namespace

std::string RichText::StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && IsMarkupTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace engine
