/*
 * Runs districts2Screen in a child process and compares its status, standard output and error
 * text. The helper writes both input files inside the child, and its choice of pipe or terminal
 * decides how much output outlives a fatal error.
 */
#include "districts/ScreenReport.h"

#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

Outcome report(const std::string& country, const std::string& plan, Screen screen = Screen::Pipe) {
  return runChild([&] { districts2Screen(writeFile("country", country), writeFile("plan", plan)); }, screen);
}

TEST(ScreenReport, ShowsInputOutputAndAnalysis) {
  const std::string expected = R"(---------------------
INPUT:
---------------------
The country consists of the following villages:
 - Northfield, 420 voting for party PX, 380 voting for party PY.
 - Eastbrook, 150 voting for party PX, 260 voting for party PY.
 - Southmere, 300 voting for party PX, 300 voting for party PY.
 - Westhill, 275 voting for party PX, 190 voting for party PY.
The following pairs of villages are connected:
 - Northfield and Eastbrook
 - Eastbrook and Southmere
 - Southmere and Westhill
 - Westhill and Northfield
To be split into 2 districts
---------------------
OUTPUT:
---------------------
District 1 is made up of:
   Northfield, Eastbrook.

District 2 is made up of:
   Southmere, Westhill.

---------------------
ANALYSIS:
---------------------
PX elected a total of 5 candidates.
  - 2 from district 1 (with an electoral quota of 202)
  - 3 from district 2 (with an electoral quota of 178)
Average district population is 1137.5
Variance in district population is 72.5
)";
  EXPECT_EQ(report(fourVillages, twoDistricts), (Outcome{0, expected, ""}));
}

TEST(ScreenReport, OfAFailingSolutionIsTheErrorReportAlone) {
  // One line is one district, however many villages it names, while the country asks for 2. The
  // errors go to standard output and the status stays 0.
  EXPECT_EQ(report(fourVillages, "Northfield,Eastbrook,Southmere,Westhill"),
            (Outcome{0, "Errors found in solution:\n   - Not enough districts (1 given, 2 expected)\n", ""}));
}

TEST(ScreenReport, FailsOnlyOnTheSeatsOfPX) {
  // The population -7 gives quota -1, at which the seats of PY would overflow, but the run still
  // succeeds.
  EXPECT_EQ(report("title\nA:2147483641,-2147483648\n-\n-\n1\n", "A").status, 0);

  // The population -3 gives quota 0. A terminal gets each finished line, which shows that the
  // heading comes before the failure; a pipe would lose the last unfinished block.
  const Outcome outcome = report("title\nA:-1,-2\n-\n-\n1\n", "A", Screen::Terminal);
  EXPECT_EQ(outcome.err, "divide by zero");
  EXPECT_TRUE(outcome.out.ends_with("ANALYSIS:\n---------------------\n")) << outcome;
}

}  // namespace
}  // namespace tallyshade
