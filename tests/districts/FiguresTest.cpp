/*
 * Checks quotas, seats, totals and statistics on tiny countries loaded from files. Plans are
 * loaded with the country's own name table, so that their names refer to its villages. Doubles are
 * compared exactly.
 */
#include "districts/Figures.h"

#include <climits>

#include "Harness.h"

namespace tallyshade {
namespace {

TEST(Figures, QuotaAndSeatsRoundDownAndSumsWrap) {
  struct Case {
    std::string votes;
    std::array<Count, 4> populationQuotaAndSeats;
  };
  // The quota is a sixth of the population rounded down, plus 1: for 3,-10 the population -7 gives
  // -2 + 1 = -1. Seats round toward minus infinity too, so -1 / 3 gives -1, not 0.
  const std::vector<Case> cases = {
      {"570,640", {1210, 202, 2, 3}},
      {"3,2", {5, 1, 3, 2}},
      {"3,3", {6, 2, 1, 1}},
      {"0,0", {0, 1, 0, 0}},
      {"-1,13", {12, 3, -1, 4}},
      {"3,-10", {-7, -1, -3, 10}},
      {"-6,-7", {-13, -2, 3, 3}},
      {"2147483647,0", {INT_MAX, 357913942, 5, 0}},
      {"2147483647,1", {INT_MIN, -357913941, -7, -1}},
  };
  for (const Case& each : cases) {
    const Country country = loadCountry(writeFile("country", "title\nA:" + each.votes));
    const DistrictResult result(country, country.villages());
    EXPECT_EQ((std::array{result.population(), result.quota(), result.seatsPX(), result.seatsPY()}),
              each.populationQuotaAndSeats)
        << each.votes;
  }
}

TEST(Figures, TotalsWrapButStatisticsDoNot) {
  const Country country = loadCountry(writeFile("country", "title\nA:2000000000,0\nB:0,1000000000"));
  const Solution solution = loadDistricts(writeFile("plan", "A\nB"), country.names());
  const SolutionResults results = solutionResults(country, solution);
  // The true sum 3000000000 less 4294967296, as 32 bits wrap.
  EXPECT_EQ(results.totalPopulation(), -1294967296);
  EXPECT_EQ(populationStats(results).meanPopulation, 1.5e9);
  EXPECT_EQ(populationStats(results).standardDeviation, 5e8);
}

TEST(Figures, StatisticsAreSummedFromLeftToRight) {
  const Country country = loadCountry(writeFile("country", "title\nA:1,0\nB:1,0\nC:1,0\nD:9,0\nE:1,0"));
  const Solution solution = loadDistricts(writeFile("plan", "A\nB\nC\nD\nE"), country.names());
  // The mean is 2.6 and the squared distances add up to 51.2, so this is the root of 10.24. Adding
  // in another order can change the last bit.
  EXPECT_EQ(populationStats(solutionResults(country, solution)).standardDeviation, 3.2);
}

}  // namespace
}  // namespace tallyshade
