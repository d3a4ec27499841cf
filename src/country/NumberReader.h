#pragma once

#include <string_view>

#include "support/Count.h"

namespace tallyshade {

/// Reads a number of the country file, modulo 2^32: decimal with an optional exponent (12e2), hexadecimal (0x1F) or
/// octal (0o17), with an optional minus sign, the whole inside any number of parentheses and white space. Any other
/// text is a fatal error.
Count readNumber(std::string_view text);

}  // namespace tallyshade
