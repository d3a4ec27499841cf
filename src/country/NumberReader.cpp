/*
 * Parses by consuming `text` from the front: opening parentheses, sign, magnitude, then closing
 * parentheses, after which nothing may remain. Values are built in unsigned 32-bit arithmetic,
 * where overflow wraps by definition, so long numbers need no range check.
 */
#include "country/NumberReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "support/FatalError.h"

// Each `take` and `skip` function removes what it has read from the front of `text`.

namespace tallyshade {
namespace {

[[noreturn]] void noParse() { throw FatalError("Prelude.read: no parse"); }

// The range from tab to carriage return also covers line feed, vertical tab and form feed. 0xA0 is
// the no-break space of Latin-1.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0'; }

void skipSpace(std::string_view& text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
}

bool take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// 16, a digit in no base, for a character that is not hexadecimal.
std::uint32_t digitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  return 16;
}

std::string_view takeDigits(std::string_view& text, std::uint32_t base) {
  std::size_t count = 0;
  while (count < text.size() && digitValue(text[count]) < base) ++count;
  // At least one digit is required, so "0x" and "12e" both fail here.
  if (count == 0) noParse();
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

std::uint32_t takeValue(std::string_view& text, std::uint32_t base) {
  std::uint32_t value = 0;
  // Wraps modulo 2^32: 4294967297 yields 1.
  for (const char digit : takeDigits(text, base)) value = value * base + digitValue(digit);
  return value;
}

/// At most 32: that power of ten, like every higher one, is 0 modulo 2^32.
std::uint32_t takeExponent(std::string_view& text) {
  if (!take(text, "e") && !take(text, "E")) return 0;
  // Only a plus sign is optional. In "1e-2" the minus is no digit, so the read fails.
  take(text, "+");
  std::uint32_t exponent = 0;
  // Capping at each step keeps the exponent itself from overflowing: "100" goes 1, 10, 32.
  for (const char digit : takeDigits(text, 10)) exponent = std::min(exponent * 10 + digitValue(digit), 32U);
  return exponent;
}

std::uint32_t takeMagnitude(std::string_view& text) {
  // Prefixes are tried before decimal, which would take the 0 of "0x1F" and leave "x1F" behind.
  if (take(text, "0x") || take(text, "0X")) return takeValue(text, 16);
  if (take(text, "0o") || take(text, "0O")) return takeValue(text, 8);
  std::uint32_t value = takeValue(text, 10);
  // For "12e2" the value goes 12, 120, 1200.
  for (std::uint32_t exponent = takeExponent(text); exponent > 0; --exponent) value *= 10;
  return value;
}

}  // namespace

Count readNumber(std::string_view text) {
  std::size_t depth = 0;
  for (skipSpace(text); take(text, "("); skipSpace(text)) ++depth;
  // The sign belongs inside the parentheses: "(-5)" reads, but "-(5)" finds no digit after the
  // minus.
  const bool negative = take(text, "-");
  skipSpace(text);
  const std::uint32_t magnitude = takeMagnitude(text);
  // Takes no more closing parentheses than were opened. A surplus one stays in `text` and fails
  // the next check, as does a missing one through `depth`.
  for (skipSpace(text); depth > 0 && take(text, ")"); skipSpace(text)) --depth;
  if (depth > 0 || !text.empty()) noParse();
  // Subtracting as unsigned avoids signed overflow: 5 becomes 4294967291, which is -5 modulo 2^32.
  return static_cast<Count>(negative ? 0U - magnitude : magnitude);
}

}  // namespace tallyshade
