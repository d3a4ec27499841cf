#pragma once

#include <string>

namespace tallyshade {

/// The shortest decimal text that reads back as `value`: like 72.5 or 3.0 for zero and for magnitudes from 0.1 to
/// below ten million, like 5.0e-2 or 1.25e7 for the others, or NaN or Infinity.
std::string numberText(double value);

}  // namespace tallyshade
