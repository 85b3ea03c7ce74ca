/*
 * Formats floats with a decimal point, whatever the global locale is.
 */
#include "game/sdk/SdkLogText.h"

#include <sstream>

namespace game {

std::string SdkLogText::Float(float value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

}  // namespace game
