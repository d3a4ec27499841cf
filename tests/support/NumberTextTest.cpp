/*
 * Checks the text of doubles, which has the fewest digits that still identify the value and at
 * least one after the point.
 */
#include "support/NumberText.h"

#include <limits>
#include <vector>

#include "Harness.h"

namespace tallyshade {
namespace {

TEST(NumberText, IsShortestAndFixedOnlyForModerateMagnitudes) {
  using Limits = std::numeric_limits<double>;
  // The cases sit on both sides of each switch: 9999999.5 is fixed but 1e7 is not, 0.1 is fixed
  // but 0.05 is not.
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0.0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-72.5, "-72.5"},
      {1e6, "1000000.0"},
      {9999999.5, "9999999.5"},
      {1e7, "1.0e7"},
      {0.05, "5.0e-2"},
      {-2147483648.0, "-2.147483648e9"},
      {1.5e-10, "1.5e-10"},
      {-Limits::quiet_NaN(), "NaN"},
      {Limits::infinity(), "Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

}  // namespace
}  // namespace tallyshade
