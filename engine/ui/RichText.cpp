/*
 * Turns text with inline style tags into plain display text plus runs of equal style, or simply
 * strips the tags. Both entry points scan byte by byte and ask the same tag test, so they agree on
 * which characters vanish. Parsing keeps counters for the on/off styles and stacks for size and
 * colour, and takes a snapshot of them for each byte it copies. Anything not recognised as a tag
 * stays in the output as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

// Takes the text between the angle brackets. Names match exactly and in lower case, and a value is
// accepted only on size and color: "b=1" is refused and so gets displayed, while "size=abc" counts
// as a tag although its value is unreadable.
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

// A stack of values that a closing tag returns to the one before; deeper
// nesting than anyone writes keeps the innermost values and drops nothing.
template <class T>
struct StyleStack {
  std::array<T, 16> values{};
  std::size_t depth = 0;
  T base{};
  // With nothing pushed the base answers, so surplus closing tags fall back to the caller's size
  // or colour.
  const T& Top() const { return depth == 0 ? base : values[depth - 1]; }
  void Push(const T& v) {
    if (depth < values.size())
      values[depth++] = v;
    else
      values.back() = v;
  }
  void Pop() {
    if (depth > 0) --depth;
  }
};

bool ReadHexByte(std::string_view hex, float& out) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // Both characters must be used up: "4G" stops after the 4 and is refused.
  if (error != std::errc() || end != hex.data() + hex.size()) return false;
  out = static_cast<float>(value) / 255.0f;
  return true;
}

// Leaves the output untouched on failure, which lets the caller preload a fallback.
bool ReadColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '"' && text.back() == '"' && text.size() >= 2)
    text = text.substr(1, text.size() - 2);
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Starting at one leaves alpha opaque when only six digits are given; "#FF000080" sets it to
    // 128/255, about 0.5.
    Color c{1.0f};
    for (std::size_t i = 0; i * 2 < text.size(); ++i)
      if (!ReadHexByte(text.substr(i * 2, 2), c[static_cast<int>(i)])) return false;
    out = c;
    return true;
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static const std::array<Named, 12> kNamed = {{
      {"white", Color(1.0f)},
      {"black", Color(0.0f, 0.0f, 0.0f, 1.0f)},
      {"red", Color(1.0f, 0.0f, 0.0f, 1.0f)},
      {"green", Color(0.0f, 0.5f, 0.0f, 1.0f)},
      {"lime", Color(0.0f, 1.0f, 0.0f, 1.0f)},
      {"blue", Color(0.0f, 0.0f, 1.0f, 1.0f)},
      {"yellow", Color(1.0f, 0.92f, 0.016f, 1.0f)},
      {"orange", Color(1.0f, 0.65f, 0.0f, 1.0f)},
      {"cyan", Color(0.0f, 1.0f, 1.0f, 1.0f)},
      {"magenta", Color(1.0f, 0.0f, 1.0f, 1.0f)},
      {"grey", Color(0.5f, 0.5f, 0.5f, 1.0f)},
      {"gray", Color(0.5f, 0.5f, 0.5f, 1.0f)},
  }};
  for (const Named& named : kNamed)
    if (named.name == text) {
      out = named.color;
      return true;
    }
  return false;
}

}  // namespace

// Run starts and lengths count bytes of the display text, and the runs cover it without gaps.
// "a<b>b</b>" gives "ab" with a plain run (0, 1) and a bold run (1, 1); text without visible
// characters gives no runs. The input must not view the display string, which is cleared before
// reading.
void RichText::ParseMarkup(std::string_view text, float size, const Color& color,
                           std::string& display, std::vector<RichTextRun>& runs) {
  display.clear();
  runs.clear();
  int bold = 0, italic = 0, underline = 0, strike = 0;
  StyleStack<float> sizes;
  sizes.base = size;
  StyleStack<Color> colors;
  colors.base = color;
  const auto current = [&]() {
    RichTextRun run;
    run.start = display.size();
    run.bold = bold > 0;
    run.italic = italic > 0;
    run.underline = underline > 0;
    run.strikethrough = strike > 0;
    run.size = sizes.Top();
    run.color = colors.Top();
    return run;
  };
  const auto sameStyle = [](const RichTextRun& a, const RichTextRun& b) {
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strikethrough == b.strikethrough && a.size == b.size && a.color == b.color;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && IsMarkupTag(text.substr(i + 1, close - i - 1))) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        // The tag cannot be empty here, since the test above refuses an empty name.
        const bool closing = tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        const std::size_t eq = tag.find('=');
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
        const auto step = [closing](int& counter) {
          // Counting lets equal tags nest, and stopping at zero keeps a stray closing tag from
          // cancelling a later opening one.
          counter = closing ? (counter > 0 ? counter - 1 : 0) : counter + 1;
        };
        if (name == "b")
          step(bold);
        else if (name == "i")
          step(italic);
        else if (name == "u")
          step(underline);
        else if (name == "s")
          step(strike);
        else if (name == "size") {
          float parsed = 0.0f;
          const auto [end, error] =
              std::from_chars(value.data(), value.data() + value.size(), parsed);
          // An unreadable or non-positive size, such as "20px", pushes the current size again, so
          // its closing tag has an entry of its own to pop.
          if (closing)
            sizes.Pop();
          else if (error == std::errc() && end == value.data() + value.size() && parsed > 0.0f)
            sizes.Push(parsed);
          else
            sizes.Push(sizes.Top());
        } else if (name == "color") {
          Color parsed = colors.Top();
          if (closing)
            colors.Pop();
          else {
            ReadColor(value, parsed);
            colors.Push(parsed);
          }
        }
        i = close + 1;
        continue;
      }
    }
    // Taken before the byte is appended, so a new run starts at this byte's offset. Comparing
    // styles here, not at tags, means "<b></b>" between two letters does not split their run.
    const RichTextRun style = current();
    if (runs.empty() || !sameStyle(runs.back(), style)) {
      if (!runs.empty() && runs.back().length == 0)
        runs.back() = style;
      else
        runs.push_back(style);
    }
    display.push_back(text[i++]);
    ++runs.back().length;
  }
}

// In "a<<b>c" the first bracket is kept, because "<b" is no tag name, and the scan resumes one
// byte later, where the real tag is found: the result is "a<c".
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
