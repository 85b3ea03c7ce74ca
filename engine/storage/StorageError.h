#pragma once
// The one error the storage layer throws: a preferences file that cannot be
// opened or created at all (a folder in its place, no permission, no data
// folder to be found). The message names the path and says what to do; the
// app catches it at start-up and reports it. Everything that goes wrong later,
// on a single read or write, is logged instead and never thrown.

#include <stdexcept>

namespace engine {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
