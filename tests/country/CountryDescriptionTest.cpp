/*
 * Checks the text that country2Screen prints. The country is written to the test's folder and
 * described in a child process, with its standard output on a pipe or a terminal. The result is
 * compared with the description of valley, or with the part of it that comes before a fault.
 */
#include "country/CountryDescription.h"

#include <cstdio>
#include <iostream>

#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

// The second Ashby line takes its votes from the first, so "oops" does no harm, and Nowhere may be
// connected without a village line of its own.
const std::string valley = R"(Valley country, three village lines
Ashby:120,80
Brook End:45,-3
Ashby:1,oops
-----
Ashby,Brook End
Brook End,Nowhere
Ashby,Brook End
-----
1
)";

const std::string description = R"(The country consists of the following villages:
 - Ashby, 120 voting for party PX, 80 voting for party PY.
 - Brook End, 45 voting for party PX, -3 voting for party PY.
 - Ashby, 120 voting for party PX, 80 voting for party PY.
The following pairs of villages are connected:
 - Ashby and Brook End
 - Brook End and Nowhere
 - Ashby and Brook End
To be split into 1 districts
)";

Outcome describe(const std::string& country, Screen screen) {
  return runChild([&] { country2Screen(writeFile("country", country)); }, screen);
}

TEST(CountryDescription, ListsVillagesConnectionsAndDistricts) {
  EXPECT_EQ(describe(valley, Screen::Pipe), (Outcome{0, description, ""}));
}

TEST(CountryDescription, KeepsItsPlaceInTheCallersOutput) {
  const Outcome outcome = runChild([] {
    std::ios::sync_with_stdio(false);  // Each of the two then has a buffer of its own.
    std::cout << "cout:";
    country2Screen(writeFile("country", valley));
    std::printf("printf:");
    country2Screen("country");
    // runChild ends the child without flushing, so the last text has to be flushed here.
    std::cout << "end" << std::flush;
  });
  EXPECT_EQ(outcome, (Outcome{0, "cout:" + description + "printf:" + description + "end", ""}));
}

TEST(CountryDescription, ShowsATerminalEveryLineBeforeAFault) {
  struct Case {
    std::string country, firstLineLost, message;
  };
  const std::vector<Case> cases = {
      {"", " - Ashby, ", noFirstLine},
      {replaced(valley, "-3", "x"), " - Brook End, ", noParse},
      {replaced(valley, "-----\n1", "1"), " - Ashby and", noDistrictLine},
      {replaced(valley, "\n1\n", "\none\n"), "To be split", noParse},
  };
  for (const Case& each : cases) {
    // The line with the fault is missing as a whole: with x for -3, nothing of Brook End appears,
    // though its 45 is readable.
    EXPECT_EQ(describe(each.country, Screen::Terminal),
              (Outcome{1, description.substr(0, description.find(each.firstLineLost)), each.message}));
  }
}

}  // namespace
}  // namespace tallyshade
