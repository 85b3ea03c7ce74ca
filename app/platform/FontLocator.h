#pragma once
// Finds the game's font files through fontconfig instead of assuming where a
// distribution keeps them. The interface prefers a rounded display face
// (Comfortaa) and falls back to DejaVu Sans; a named font is looked up by its
// PostScript name ("DejaVuSans-Bold"). Letters the interface's face lacks (Chinese,
// Japanese) come from the face fontconfig gives for the player's language. Nothing
// here throws.

#include <string>

namespace app {

/// The two faces the interface sets its text in, as font files.
struct FontFaces {
  std::string family;
  std::string regular;
  std::string bold;
};

/// One face of a font file (a collection holds several).
struct FontFace {
  std::string file;
  int index = 0;
};

class FontLocator {
 public:
  /// The families the interface takes, best first.
  static constexpr const char* kInterfaceFamilies[] = {"Comfortaa", "DejaVu Sans"};

  /// The file of `family` in regular or bold weight; empty when no installed font is of that
  /// family (fontconfig's nearest other family does not count), or the file cannot be read.
  static std::string FindFamily(const std::string& family, bool bold);
  /// The file of the font whose PostScript name is `name`; empty when none is installed.
  static std::string FindPostScript(const std::string& name);
  /// The interface's faces from the first installed family of kInterfaceFamilies (its regular
  /// face standing in for a missing bold one); false with `error` saying what to install.
  static bool InterfaceFaces(FontFaces& out, std::string& error);
  /// The sans-serif face fontconfig chooses for writing `language` (a table code: "ja",
  /// "zh_CN"), in regular or bold weight; an empty file when no installed face covers it.
  static FontFace ForLanguage(const std::string& language, bool bold);
};

}  // namespace app
