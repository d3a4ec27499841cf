/*
 * Writes village names as quoted strings between brackets, with escapes for whatever is not
 * printable ASCII. Each name is handled byte by byte, so a character of several bytes becomes
 * several escapes.
 */
#include "districts/VillageList.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tallyshade {
namespace {

// The index is the character's code, so the order matters; the backslash is added on writing.
constexpr std::array<std::string_view, 32> controlEscapes = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",  "n",   "v",   "f",  "r",  "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

void showCharacter(Output& out, char c) {
  // Where `char` is signed, byte 233 would be negative; the cast keeps it at 233, so it is written
  // as \233.
  const unsigned code = static_cast<unsigned char>(c);
  if (code < controlEscapes.size()) {
    out << '\\' << controlEscapes[code];
  } else if (code == 127) {
    out << "\\DEL";
  } else if (code > 127) {
    out << '\\' << code;
  } else if (c == '"' || c == '\\') {
    out << '\\' << c;
  } else {
    out << c;
  }
}

/// Whether `next` would read as more of the escape of `c`: as \SOH after \SO, or as one more digit of a code.
bool runsOn(char c, char next) {
  return (c == 14 && next == 'H') || (static_cast<unsigned char>(c) > 127 && next >= '0' && next <= '9');
}

void showQuoted(Output& out, std::string_view name) {
  out << '"';
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The empty escape \& keeps two characters apart: byte 233 followed by the digit 5 becomes
    // \233\&5, where \2335 would read as one code.
    if (i > 0 && runsOn(name[i - 1], name[i])) out << "\\&";
    showCharacter(out, name[i]);
  }
  out << '"';
}

}  // namespace

void showVillageList(Output& out, const NameTable& names, std::span<const Name> list) {
  out << '[';
  for (std::string_view separator; const Name name : list) {
    out << std::exchange(separator, ",");
    showQuoted(out, names[name]);
  }
  out << ']';
}

}  // namespace tallyshade
