/*
 * Turns locale names into the code of a string table. Pick walks the player's list in order and
 * asks Serve about each entry: an empty answer sends it to the next one. Serve splits a locale
 * into language, script and region and tries the closest table first. Nothing is kept between
 * calls; the caller passes the codes in, and Available can build that list from a folder.
 */
#include "engine/text/LanguageChoice.h"

#include <algorithm>
#include <cctype>

#include "engine/text/TextCatalog.h"

namespace engine {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Has(const std::vector<std::string>& available, const std::string& code) {
  return std::find(available.begin(), available.end(), code) != available.end();
}

}  // namespace

// Codes are "ll" or "ll_RR" (region upper case).
std::string LanguageChoice::Serve(std::string locale, const std::vector<std::string>& available) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::replace(locale.begin(), locale.end(), '-', '_');
  const std::string language = Lower(locale.substr(0, locale.find('_')));
  if (language.empty() || language == "c" || language == "posix") return "";
  if (language == TextCatalog::kSourceLanguage) return TextCatalog::kSourceLanguage;
  // The rest: an optional script (four letters) and an optional region.
  std::string script, region;
  std::size_t at = locale.find('_');
  while (at != std::string::npos) {
    // "zh_Hans_CN" yields "Hans", then "CN"; at the last part `end` is npos, which takes the rest
    // and ends the loop.
    const std::size_t end = locale.find('_', at + 1);
    const std::string part = locale.substr(at + 1, end == std::string::npos ? end : end - at - 1);
    if (part.size() == 4)
      script = Lower(part);
    else if (!part.empty())
      region = part;
    at = end;
  }
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (language == "zh") {
    // A script outranks the region: "zh_Hans_TW" counts as simplified.
    const bool traditional =
        script == "hant" ||
        (script.empty() && (region == "TW" || region == "HK" || region == "MO"));
    if (traditional) return Has(available, "zh_TW") ? "zh_TW" : "";
    return Has(available, "zh_CN") ? "zh_CN" : "";
  }
  if (!region.empty() && Has(available, language + "_" + region)) return language + "_" + region;
  if (Has(available, language)) return language;
  // Last resort is a table for another region, first in list order: "pt" with pt_BR and pt_PT
  // sorted gets pt_BR.
  for (const std::string& code : available)
    if (code.rfind(language + "_", 0) == 0) return code;
  return "";
}

std::string LanguageChoice::Pick(const std::vector<std::string>& locales,
                                 const std::vector<std::string>& available) {
  for (const std::string& locale : locales) {
    const std::string code = Serve(locale, available);
    if (!code.empty()) return code;
  }
  return TextCatalog::kSourceLanguage;
}

std::vector<std::string> LanguageChoice::Available(const std::filesystem::path& folder) {
  std::vector<std::string> codes;
  std::error_code ec;
  // With `ec`, a folder that cannot be opened gives no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace engine
