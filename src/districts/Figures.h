#pragma once

#include <vector>

#include "country/Country.h"
#include "districts/Solution.h"
#include "support/Count.h"
#include "support/Lazy.h"

// Each figure is worked out at its first use, so the order in which a caller reads them decides which fatal error it
// meets: a vote that does not read, or a division that fails. Results must not outlive their country and solution.

namespace tallyshade {

/// The votes that win one seat: a sixth of the population, rounded down, plus one.
Count electoralQuota(Count population);

/// The vote in one district. A party wins a seat for each whole quota of its votes.
class DistrictResult {
 public:
  DistrictResult(const Country& country, District district) : country_(country), district_(district) {}

  Count population() const;
  Count quota() const { return electoralQuota(population()); }
  Count seatsPX() const;
  Count seatsPY() const;

 private:
  using Votes = Count (*)(const Country&, Name);

  Count total(Votes votesOf) const;
  Count seats(Votes votesOf) const;

  const Country& country_;
  District district_;
  Lazy<Count> population_;
  Lazy<Count> seatsPX_;
  Lazy<Count> seatsPY_;
};

struct SolutionResults {
  /// In the solution's order: district n is element n - 1.
  std::vector<DistrictResult> districtResults;

  Count totalPopulation() const;
  Count totalSeatsPX() const;
  Count totalSeatsPY() const;
};

SolutionResults solutionResults(const Country& country, const Solution& solution);

/// Both are NaN for a solution without districts.
struct PopulationStats {
  double meanPopulation;
  double standardDeviation;
};

/// The mean and the spread of the district populations.
PopulationStats populationStats(const SolutionResults& results);

}  // namespace tallyshade
