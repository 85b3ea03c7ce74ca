/*
 * Reports success at once and empties `error`, so no earlier message lingers.
 */
#include "app/headless/HeadlessRunner.h"

namespace app {

bool HeadlessRunner::LoadContent(std::string& error) {
  error.clear();
  return true;
}

}  // namespace app
