#pragma once
// The interface's glyph atlases a start is expected to need, rasterised on a
// thread of their own while the window opens and the content loads, so the
// first frame finds them made instead of spending tens of milliseconds on
// them. Which atlases those are cannot be known before the scene is laid out:
// the window keeps in the prefs what the last start's first frame made (the
// font file, the size step, regular or bold letters) with the window size it
// was made for, and a start at that size fetches the same. A list that no
// longer fits (a font removed, other sizes) costs a thread some work, never
// a wrong letter: the renderer takes an atlas only under the name it would
// have made it under itself, and makes any other one as before.

#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/gl/GlyphAtlas.h"

namespace app {

/// One interface atlas: the font file, its size step in pixels, and whether it carries the
/// bold extra letters.
struct AtlasOrder {
  std::string file;
  int size = 0;
  bool bold = false;
  bool operator==(const AtlasOrder&) const = default;
};

/// A rasterised atlas and what it was made for.
struct FetchedAtlas {
  AtlasOrder order;
  GlyphAtlas atlas;
};

class AtlasPrefetch {
 public:
  AtlasPrefetch() = default;
  ~AtlasPrefetch();
  AtlasPrefetch(const AtlasPrefetch&) = delete;
  AtlasPrefetch& operator=(const AtlasPrefetch&) = delete;

  /// The kept form of a list of atlases for a window of `width` x `height`.
  static std::string Write(int width, int height, const std::vector<AtlasOrder>& orders);
  /// The atlases a kept list names for a window of that size; none for another size or
  /// for text that is not such a list.
  static std::vector<AtlasOrder> Read(std::string_view text, int width, int height);
  /// The extra letters (the language's, beyond Latin-1) and the face to take those from
  /// that a font lacks, as the renderer rasterises them.
  static GlyphExtras Extras(const std::u32string& codePoints, const std::string& language,
                            bool bold);

  /// Starts rasterising `orders` on a thread of its own; `extras` are the regular and the
  /// bold extra letters.
  void Start(std::vector<AtlasOrder> orders, const GlyphExtras (&extras)[2]);
  /// Waits for the thread and hands over the atlases that could be made.
  std::vector<FetchedAtlas> Take();

 private:
  std::thread thread_;
  std::vector<FetchedAtlas> made_;
};

}  // namespace app
