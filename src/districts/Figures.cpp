/*
 * Works out the population, quota and seats of each district and adds them up over a solution.
 * `solutionResults` only ties each district to its country; votes are summed later, when a getter
 * first fills its `Lazy` field. A seat count asks for the quota, and the quota asks for the
 * population. The totals and `populationStats` go through the same getters, so they reuse whatever
 * has already been worked out.
 */
#include "districts/Figures.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace tallyshade {
namespace {

// `std::invoke` lets `countOf` be a lambda or a pointer to a member function such as
// `&DistrictResult::population`. No items give 0, and a sum too large for a `Count` wraps around.
template <typename Items, typename CountOf>
Count sumCounts(const Items& items, CountOf countOf) {
  Count sum = 0;
  for (const auto& item : items) sum = wrappingAdd(sum, std::invoke(countOf, item));
  return sum;
}

/// Strictly from left to right: another order could round to other digits.
double sumDoubles(const std::vector<double>& terms) { return std::accumulate(terms.begin(), terms.end(), 0.0); }

}  // namespace

// A population of 60 gives 60 / 6 + 1 = 11, and an empty district gives 1. A population from -6 to
// -1 gives 0, which `floorDivide` refuses as a divisor.
Count electoralQuota(Count population) { return floorDivide(population, 6) + 1; }

Count DistrictResult::population() const {
  return population_.get([&] { return total(votes); });
}

Count DistrictResult::seatsPX() const {
  return seatsPX_.get([&] { return seats(votesPX); });
}

Count DistrictResult::seatsPY() const {
  return seatsPY_.get([&] { return seats(votesPY); });
}

Count DistrictResult::total(Votes votesOf) const {
  return sumCounts(district_, [&](Name village) { return votesOf(country_, village); });
}

Count DistrictResult::seats(Votes votesOf) const {
  // The quota gets a statement of its own because the order in which arguments are evaluated is
  // unspecified: a failure in the population must come before one in the party's votes. With a
  // quota of 11, 35 votes win 3 seats.
  const Count divisor = quota();
  return floorDivide(total(votesOf), divisor);
}

Count SolutionResults::totalPopulation() const { return sumCounts(districtResults, &DistrictResult::population); }
Count SolutionResults::totalSeatsPX() const { return sumCounts(districtResults, &DistrictResult::seatsPX); }
Count SolutionResults::totalSeatsPY() const { return sumCounts(districtResults, &DistrictResult::seatsPY); }

SolutionResults solutionResults(const Country& country, const Solution& solution) {
  SolutionResults results;
  results.districtResults.reserve(solution.size());
  for (const DistrictNumber n : districtNumbers(solution)) {
    results.districtResults.emplace_back(country, solution.district(n));
  }
  return results;
}

PopulationStats populationStats(const SolutionResults& results) {
  std::vector<double> terms;
  terms.reserve(results.districtResults.size());
  for (const DistrictResult& result : results.districtResults) terms.push_back(result.population());
  const auto count = static_cast<double>(terms.size());
  const double mean = sumDoubles(terms) / count;
  // The terms become squared deviations: 10, 20 and 30 have mean 20 and turn into 100, 0 and 100,
  // so the result is the root of 200 / 3.
  for (double& term : terms) term = (term - mean) * (term - mean);
  return {mean, std::sqrt(sumDoubles(terms) / count)};
}

}  // namespace tallyshade
