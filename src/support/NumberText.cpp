/*
 * Formats a double with `std::to_chars`, then adjusts the result so that a decimal point is
 * present and the exponent is bare.
 */
#include "support/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tallyshade {
namespace {

std::string shortest(double value, std::chars_format format) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format).ptr};
}

// Turns "3" into "3.0" and leaves "72.5" alone.
std::string withPoint(const std::string& digits) {
  return digits.find('.') == std::string::npos ? digits + ".0" : digits;
}

}  // namespace

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const double magnitude = std::abs(value);
  if (magnitude == 0 || (magnitude >= 0.1 && magnitude < 1e7)) {
    return withPoint(shortest(value, std::chars_format::fixed));
  }
  const std::string text = shortest(value, std::chars_format::scientific);
  const std::size_t e = text.find('e');
  // `std::stoi` drops the plus sign and leading zeros: 12500000 arrives as "1.25e+07" and leaves
  // as "1.25e7".
  const int exponent = std::stoi(text.substr(e + 1));
  return withPoint(text.substr(0, e)) + "e" + std::to_string(exponent);
}

}  // namespace tallyshade
