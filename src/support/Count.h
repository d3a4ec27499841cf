#pragma once

#include <cstdint>
#include <limits>

#include "support/FatalError.h"

namespace tallyshade {

/// Votes, populations, quotas, seats and the number of districts. Add and divide them with the functions below.
using Count = std::int32_t;

/// The sum modulo 2^32.
inline Count wrappingAdd(Count a, Count b) {
  return static_cast<Count>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// The quotient, rounded toward minus infinity. A fatal error when no `Count` holds it.
inline Count floorDivide(Count dividend, Count divisor) {
  if (divisor == 0) throw FatalError("divide by zero");
  if (divisor == -1 && dividend == std::numeric_limits<Count>::min()) throw FatalError("arithmetic overflow");
  const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
  return dividend / divisor - (roundedUp ? 1 : 0);
}

}  // namespace tallyshade
