/*
 * Checks readNumber against forms it accepts, with their values, and forms it rejects with the
 * no-parse message. Values wrap modulo 2^32 into a signed Count, while an exponent counts at its
 * full size.
 */
#include "country/NumberReader.h"

#include <climits>
#include <vector>

#include "Harness.h"

namespace tallyshade {
namespace {

TEST(NumberReader, ReadsEveryFormModulo32Bits) {
  // 1e31 is 5^31 * 2^31, which leaves only the top bit, INT_MIN. From 1e32 on the result is 0, so
  // 1e4294967297 gives 0, where an exponent cut to 32 bits would give 10.
  const std::vector<std::pair<std::string, Count>> cases = {
      {"007", 7},
      {"(7)", 7},
      {"( -7 )", -7},
      {"((7))", 7},
      {"- 7", -7},
      {" \t\n\v\f\r\xA0( ( 7 ) )\xA0", 7},
      {"0x1F", 31},
      {"-0X1e2", -482},
      {"0o17", 15},
      {"0O17", 15},
      {"12e2", 1200},
      {"12e+2", 1200},
      {"7E0", 7},
      {"4294967297", 1},
      {"2147483648", INT_MIN},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MAX},
      {"1e31", INT_MIN},
      {"1e4294967297", 0},
      {"1e" + repeat("9", 1000), 0},
      {"1e" + repeat("0", 1000) + "2", 100},
      {repeat("(", 1000000) + "7" + repeat(")", 1000000), 7},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(readNumber(text), value) << text.substr(0, 40);
}

TEST(NumberReader, RejectsEverythingElse) {
  // A minus may stand inside parentheses, as in ( -7 ), but not before them, and an exponent takes
  // none.
  for (const char* text : {"",     " ",  "-",  "-(7)", "+5",   "--5",   "1.5", "1.0", "12abc", "3 4",  "(7", "7)",
                           "(7))", "()", "0x", "0o8",  "00x1", "0o1e2", "1e",  "1e+", "1e-2",  "1 e2", "e2"}) {
    EXPECT_EQ(fatalErrorOf([&] { readNumber(text); }), noParse) << text;
  }
}

}  // namespace
}  // namespace tallyshade
