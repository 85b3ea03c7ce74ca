#pragma once
// The player's preferred locales, best first, as SDL reads them from the
// system (on Linux LANGUAGE, LC_ALL, LC_MESSAGES and LANG): "de_DE", "fr".

#include <string>
#include <vector>

namespace app {

class PreferredLocales {
 public:
  /// The locales, best first; empty when the system names none.
  static std::vector<std::string> Get();
};

}  // namespace app
