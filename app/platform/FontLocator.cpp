/*
 * Asks fontconfig for the best match to a pattern and accepts the answer only when it fits the
 * request. FindFamily and FindPostScript build a pattern and leave matching and checking to Match;
 * ForLanguage matches for itself, because it tests language coverage and also needs the face
 * index. InterfaceFaces walks the preferred families through FindFamily. A failed lookup gives an
 * empty file name, and each function destroys the patterns it created.
 */
#include "app/platform/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cctype>
#include <fstream>

#include "app/platform/DriverLeakGuard.h"

namespace app {

namespace {

// Whether fontconfig's answer is really what was asked for: it always answers with the
// nearest font it has, which for a missing family is any family at all.
bool HasString(FcPattern* pattern, const char* object, const std::string& wanted) {
  // A font may carry several names for one property, such as a family name in several languages,
  // so each is compared, ignoring case, until fontconfig has no more.
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(value), wanted.c_str()) == 0) return true;
  return false;
}

// Tests by opening, since a font being listed does not prove that its file is still there and may
// be read.
bool Readable(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return static_cast<bool>(in);
}

// The file of the best match for `pattern` when `object` of the match is `wanted`.
std::string Match(FcPattern* pattern, const char* object, const std::string& wanted, bool bold) {
  std::string file;
  // fontconfig keeps its configuration and caches for the life of the process.
  DriverLeakGuard guard;
  FcConfig* config = FcConfigGetCurrent();  // loads the configuration once per process
  if (!config) return file;
  // Both substitutions fill in the pattern as FcFontMatch requires, and they change the caller's
  // pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (!match) return file;
  FcChar8* path = nullptr;
  int weight = 0;
  const bool weightKnown = FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch;
  // Demi-bold is the dividing line: a semi-bold face serves as bold, a medium one as regular. A
  // match that states no weight is let through.
  const bool weightFits =
      !weightKnown || (bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD);
  // Without the weight test, asking for the bold of a family that has just a regular face would
  // return the regular file as if it were bold.
  if (result == FcResultMatch && HasString(match, object, wanted) && weightFits &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
    // The path belongs to `match`, so it is copied before the match is destroyed.
    file = reinterpret_cast<const char*>(path);
    if (!Readable(file)) file.clear();
  }
  FcPatternDestroy(match);
  return file;
}

}  // namespace

std::string FontLocator::FindFamily(const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  const std::string file = Match(pattern, FC_FAMILY, family, bold);
  FcPatternDestroy(pattern);
  return file;
}

std::string FontLocator::FindPostScript(const std::string& name) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(name.c_str()));
  // The pattern holds no weight, so the expected one is read from the name: "DejaVuSans-Bold" must
  // match a bold face, "DejaVuSans" a lighter one.
  const bool bold = name.find("Bold") != std::string::npos;
  const std::string file = Match(pattern, FC_POSTSCRIPT_NAME, name, bold);
  FcPatternDestroy(pattern);
  return file;
}

FontFace FontLocator::ForLanguage(const std::string& language, bool bold) {
  // fontconfig spells languages in lower case with a hyphen ("zh-cn").
  std::string lang = language;
  // Makes "zh_CN" into "zh-cn". The cast to unsigned char matters because tolower is undefined for
  // negative values.
  for (char& c : lang)
    c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  FontFace face;
  DriverLeakGuard guard;
  FcConfig* config = FcConfigGetCurrent();
  FcPattern* pattern = FcPatternCreate();
  if (!config || !pattern) {
    // The configuration is not released here: fontconfig owns the current one.
    if (pattern) FcPatternDestroy(pattern);
    return face;
  }
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return face;
  // The nearest font is always some font: it serves only when it writes the language.
  FcLangSet* langs = nullptr;
  FcChar8* path = nullptr;
  int index = 0;
  // Rules out a different language only, so a face listed for the same language in another
  // territory is still taken.
  if (result == FcResultMatch && FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
      FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang.c_str())) !=
          FcLangDifferentLang &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
    face.file = reinterpret_cast<const char*>(path);
    // In a collection file the index picks the face; without one the first, 0, is used.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    // Resets the whole face, so no index is left beside an empty file name.
    if (!Readable(face.file)) face = FontFace{};
  }
  FcPatternDestroy(match);
  return face;
}

// The regular face decides: a family without one is passed over, and a first family lacking bold
// still wins over a second that has both. `out` is written on success alone, `error` on failure
// alone.
bool FontLocator::InterfaceFaces(FontFaces& out, std::string& error) {
  for (const char* family : kInterfaceFamilies) {
    const std::string regular = FindFamily(family, false);
    if (regular.empty()) continue;
    const std::string bold = FindFamily(family, true);
    out = FontFaces{family, regular, bold.empty() ? regular : bold};
    return true;
  }
  error =
      "no font to draw the game's text with: neither Comfortaa nor DejaVu Sans is installed "
      "(install fonts-comfortaa or fonts-dejavu-core)";
  return false;
}

}  // namespace app
