#pragma once

#include <stdexcept>

namespace tallyshade {

/// Stops the run. Thrown where the problem is found and caught only by `main`, which reports `what()`.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tallyshade
