#include "districts/DistrictPicture.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "country/Country.h"
#include "country/CountryPicture.h"
#include "districts/Checks.h"
#include "districts/Figures.h"
#include "districts/Solution.h"
#include "support/File.h"
#include "support/NumberText.h"
#include "support/Output.h"

namespace tallyshade {
namespace {

/// Writes `text` with each "$" replaced by the next value, for as long as there are values.
void fillTemplate(Output& out, std::string_view text, std::initializer_list<Count> values) {
  for (const Count value : values) {
    const std::size_t marker = text.find('$');
    if (marker == std::string_view::npos) break;
    out << text.substr(0, marker) << value;
    text.remove_prefix(marker + 1);
  }
  out << text;
}

void cluster(Output& out, const Country& country, DistrictNumber n, District district, const DistrictResult& result) {
  out << "   subgraph cluster" << n << " {\n"
      << "   bgcolor=lightgray\n"
      << "   labeljust=l\n";
  fillTemplate(out, R"(   label="Population: $\lElectoral quota: $\lPX elects $\lPY elects $\l")",
               {result.population(), result.quota(), result.seatsPX(), result.seatsPY()});
  out << '\n';
  for (const Name village : district) {
    out << "   ";
    nodeLabel(out, country, village);
    out << " [shape=octagon]\n";
  }
  out << "   }\n";
}

void solutionDotText(Output& out, const Country& country, const Solution& solution) {
  const SolutionResults results = solutionResults(country, solution);
  out << "Graph G {\n"
      << "   labeljust=l\n"
      << "   labelloc=t\n";
  // Braces work the totals out from left to right, which decides the fatal error when several would fail.
  fillTemplate(out, R"(   label="Population: $\lPX elects $\lPY elects $\lVariance is )",
               {results.totalPopulation(), results.totalSeatsPX(), results.totalSeatsPY()});
  out << numberText(populationStats(results).standardDeviation) << "\\l\"\n";
  for (const DistrictNumber n : districtNumbers(solution)) {
    cluster(out, country, n, solution.district(n), results.districtResults[n - 1]);
  }
  country.forEachConnection([&](Connection connection) {
    out << "   ";
    nodeLabel(out, country, connection.first);
    out << " -- ";
    nodeLabel(out, country, connection.second);
    out << '\n';
  });
  out << "}\n";
}

}  // namespace

void districts2DotFile(const std::string& countryFile, const std::string& solutionFile, const std::string& outputFile) {
  const Country country = loadCountry(countryFile);
  const Solution solution = loadDistricts(solutionFile, country.names());
  if (errorReport(country, solution)) return;

  File file = File::forWriting(outputFile, country.file());
  if (file.isRegularFile(solution.file())) {
    // A picture that fails must do so before it replaces the solution, or the user is left with neither.
    Output rehearsal(Output::ToNowhere{});
    solutionDotText(rehearsal, country, solution);
  }
  Output out(std::move(file));
  solutionDotText(out, country, solution);
  out.close();
}

}  // namespace tallyshade
