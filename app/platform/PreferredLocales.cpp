/*
 * Lists the environment's override first, then SDL's entries in their order, duplicates included.
 */
#include "app/platform/PreferredLocales.h"

#include <SDL.h>

#include <cstdlib>

namespace app {

std::vector<std::string> PreferredLocales::Get() {
  std::vector<std::string> locales;
  for (const char* name : {"LC_ALL", "LC_MESSAGES"})
    if (const char* value = std::getenv(name); value && *value) {
      locales.emplace_back(value);
      break;
    }
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  // An entry with a null language ends the list; without a country, only the language is added.
  for (const SDL_Locale* l = list; l->language; ++l)
    locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
  SDL_free(list);
  return locales;
}

}  // namespace app
