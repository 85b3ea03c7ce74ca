/*
 * Keeps a list of glyph atlases as text and rasterises such a list on a worker thread. Read
 * accepts what Write made, for the same window size. Start gives the thread its orders, and Take
 * joins it before moving the results out; that join is what lets made_ go without a lock.
 */
#include "app/gl/AtlasPrefetch.h"

#include <charconv>
#include <cstdio>

#include "app/platform/FontLocator.h"

namespace app {

namespace {

// Reads a whole number at the front of `text` and steps past it and one `then`.
bool Number(std::string_view& text, int& value, char then) {
  // Text that ends right after the digits is refused too: "800x600" without its line break is no
  // valid first line.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + text.size() || *end != then) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return true;
}

}  // namespace

AtlasPrefetch::~AtlasPrefetch() {
  // Destroying a joinable std::thread ends the program, and made_, which the thread fills, is
  // destroyed before thread_.
  if (thread_.joinable()) thread_.join();
}

std::string AtlasPrefetch::Write(int width, int height, const std::vector<AtlasOrder>& orders) {
  std::string text = std::to_string(width) + "x" + std::to_string(height) + "\n";
  for (const AtlasOrder& order : orders)
    text += std::to_string(order.size) + " " + (order.bold ? "1" : "0") + " " + order.file + "\n";
  return text;
}

std::vector<AtlasOrder> AtlasPrefetch::Read(std::string_view text, int width, int height) {
  int keptWidth = 0, keptHeight = 0;
  if (!Number(text, keptWidth, 'x') || !Number(text, keptHeight, '\n') || keptWidth != width ||
      keptHeight != height)
    return {};
  std::vector<AtlasOrder> orders;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    AtlasOrder order;
    int bold = 0;
    // The file is whatever follows the two numbers, so its name may hold spaces: "24 1 My
    // Font.ttf" gives size 24, bold, "My Font.ttf". One bad line drops the whole list.
    if (!Number(line, order.size, ' ') || !Number(line, bold, ' ') || order.size <= 0 ||
        order.size > 512 || (bold != 0 && bold != 1) || line.empty())
      return {};
    order.bold = bold == 1;
    order.file = std::string(line);
    orders.push_back(std::move(order));
  }
  return orders;
}

GlyphExtras AtlasPrefetch::Extras(const std::u32string& codePoints, const std::string& language,
                                  bool bold) {
  GlyphExtras extras;
  if (codePoints.empty()) return extras;
  extras.codePoints = codePoints;
  const FontFace face = FontLocator::ForLanguage(language, bold);
  if (!face.file.empty()) extras.fallbacks.push_back(face);
  return extras;
}

void AtlasPrefetch::Start(std::vector<AtlasOrder> orders, const GlyphExtras (&extras)[2]) {
  if (orders.empty()) return;
  // The lambda owns its orders and extras, since the caller's may be gone while it runs. Assigning
  // over a joinable thread ends the program, so Take must come between two starts.
  thread_ = std::thread([this, orders = std::move(orders), regular = extras[0], bold = extras[1]] {
    for (const AtlasOrder& order : orders) {
      FetchedAtlas fetched{order, GlyphAtlas()};
      std::string error;
      // One that cannot be made is left to the renderer, which says why when it needs it.
      if (fetched.atlas.Load(order.file, static_cast<float>(order.size), error,
                             order.bold ? bold : regular))
        made_.push_back(std::move(fetched));
    }
  });
}

std::vector<FetchedAtlas> AtlasPrefetch::Take() {
  if (thread_.joinable()) thread_.join();
  return std::move(made_);
}

}  // namespace app
