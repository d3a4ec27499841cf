#pragma once

#include <optional>

namespace tallyshade {

/// A value that is worked out at its first use and then kept, so that a fault in it surfaces only if it is needed.
template <typename T>
class Lazy {
 public:
  template <typename WorkOut>
  const T& get(WorkOut workOut) const {
    if (!value_) value_.emplace(workOut());
    return *value_;
  }

 private:
  mutable std::optional<T> value_;
};

}  // namespace tallyshade
