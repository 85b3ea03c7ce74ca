#pragma once
// A stretch of a rich-text label set in one style: where it lies in the label's
// text without markup (byte offsets, so runs need no strings of their own), and
// the weight, slant, lines, size and colour the markup gives it.

#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

struct RichTextRun {
  std::size_t start = 0;
  std::size_t length = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  /// Size in canvas units.
  float size = 32.0f;
  Color color{1.0f};
  bool operator==(const RichTextRun&) const = default;
};

}  // namespace engine
