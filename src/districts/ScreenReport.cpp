/*
 * Prints a solution that passes the checks as three headed sections: the country, the districts,
 * and the seats with the population figures. All sections share one `Output`, so they appear in
 * the order in which they are written here. Figures are worked out only in the last section, so a
 * vote or division that fails there does so after the earlier sections were written to the
 * `Output`.
 */
#include "districts/ScreenReport.h"

#include <string_view>
#include <utility>

#include "country/Country.h"
#include "country/CountryDescription.h"
#include "districts/Checks.h"
#include "districts/Figures.h"
#include "districts/Solution.h"
#include "support/NumberText.h"
#include "support/Output.h"

namespace tallyshade {
namespace {

void heading(Output& out, std::string_view title) {
  constexpr std::string_view rule = "---------------------\n";
  out << rule << title << '\n' << rule;
}

void showDistrict(Output& out, const NameTable& names, DistrictNumber n, District district) {
  out << "District " << n << " is made up of:\n   ";
  // The separator starts empty and becomes ", " after its first use, so three names read "A, B, C"
  // and an empty district shows only the full stop.
  for (std::string_view separator; const Name name : district) out << std::exchange(separator, ", ") << names[name];
  out << ".\n\n";
}

void show(Output& out, const NameTable& names, const Solution& solution) {
  for (const DistrictNumber n : districtNumbers(solution)) showDistrict(out, names, n, solution.district(n));
}

void districtSeatsLine(Output& out, DistrictNumber n, const DistrictResult& result) {
  // Operands of `<<` are evaluated from left to right, so the seats are worked out before the
  // quota, which then reuses the population that they needed.
  out << "  - " << result.seatsPX() << " from district " << n << " (with an electoral quota of " << result.quota()
      << ")\n";
}

void analysis(Output& out, const Country& country, const Solution& solution) {
  const SolutionResults results = solutionResults(country, solution);
  // The total asks every district for its PX seats, so a district that fails stops the run before
  // any of the lines below is written. The PY seats are not asked for here.
  out << "PX elected a total of " << results.totalSeatsPX() << " candidates.\n";
  for (const DistrictNumber n : districtNumbers(solution)) districtSeatsLine(out, n, results.districtResults[n - 1]);
  const PopulationStats stats = populationStats(results);
  out << "Average district population is " << numberText(stats.meanPopulation) << '\n'
      << "Variance in district population is " << numberText(stats.standardDeviation) << '\n';
}

}  // namespace

void districts2Screen(const std::string& countryFile, const std::string& solutionFile) {
  const Country country = loadCountry(countryFile);
  // The country must be loaded first: the solution's names are numbered in its table, which is
  // also what turns them back into text below.
  const Solution solution = loadDistricts(solutionFile, country.names());
  if (errorReport(country, solution)) return;

  Output out(Output::ToStandardOutput{});
  heading(out, "INPUT:");
  show(out, country);
  heading(out, "OUTPUT:");
  show(out, country.names(), solution);
  heading(out, "ANALYSIS:");
  analysis(out, country, solution);
  // Hands over the last, partly filled block; the destructor would drop it.
  out.close();
}

}  // namespace tallyshade
