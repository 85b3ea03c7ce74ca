#include "app/platform/PreferredLocales.h"

#include <SDL.h>

namespace app {

std::vector<std::string> PreferredLocales::Get() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  for (const SDL_Locale* l = list; l->language; ++l)
    locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
  SDL_free(list);
  return locales;
}

}  // namespace app
