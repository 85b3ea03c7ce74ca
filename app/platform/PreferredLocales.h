#pragma once
// The player's preferred locales, best first: "de_DE", "fr". SDL reads them
// from the system (on Linux LANG, then the LANGUAGE list); LC_ALL and
// LC_MESSAGES, which SDL passes over, override LANG for a program's messages,
// so when set they come first.

#include <string>
#include <vector>

namespace app {

class PreferredLocales {
 public:
  /// The locales, best first; empty when the system names none.
  static std::vector<std::string> Get();
};

}  // namespace app
