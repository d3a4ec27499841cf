/*
 * Compares a solution with its country and reports each fault through `message`, which begins a
 * line that the check then completes. The checks share no state and change neither input; their
 * order in `checkSolution` is the order of the printed report. Those that look for repeated,
 * shared or missing names mark them in a `NameSet`, and several of them refill one set for
 * district after district. `errorReport` supplies a `message` that opens the output only when a
 * first fault turns up.
 */
#include "districts/Checks.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "districts/Connectivity.h"
#include "districts/NameSet.h"
#include "support/Lists.h"

namespace tallyshade {
namespace {

void checkEmptyDistrict(DistrictNumber n, District district, const NextMessage& message) {
  if (district.empty()) message() << "District " << n << " is empty\n";
}

/// District by district, each repeated name once, in the order of their texts.
void duplicateVillages(const NameTable& names, const Solution& solution, const NextMessage& message) {
  NameSet seen(names);
  NameSet repeated(names);
  for (const DistrictNumber n : districtNumbers(solution)) {
    seen.clear();
    repeated.clear();
    for (const Name name : solution.district(n)) {
      // `insert` says false for a name already present. In A, B, A, A the last two both go to
      // `repeated`, which holds A once.
      if (!seen.insert(name)) repeated.insert(name);
    }
    std::vector<Name> sorted = repeated.members();
    // Numbers follow the order in which names were first met, so sorting by them would not give
    // the order of the texts.
    std::ranges::sort(sorted, {}, [&](Name name) { return names[name]; });
    for (const Name name : sorted) {
      message() << "Village '" << names[name] << "' appears more than once in district " << n << '\n';
    }
  }
}

/// For each name, the districts that hold it: ascending, each once.
Lists<DistrictNumber> districtsByName(const NameTable& names, const Solution& solution) {
  NameSet district(names);
  return Lists<DistrictNumber>::dealt(names.size(), [&](auto add) {
    for (const DistrictNumber n : districtNumbers(solution)) {
      // Going through the set drops repeats within a district, so a name gets each district number
      // at most once. Visiting the districts in turn keeps its list ascending.
      district.assign(solution.district(n));
      for (const Name name : district.members()) add(name, n);
    }
  });
}

/// For each pair of districts in order, each name that they share once, in the order of the first district.
void sharedVillages(const NameTable& names, const Solution& solution, const NextMessage& message) {
  const Lists<DistrictNumber> holders = districtsByName(names, solution);
  NameSet district(names);
  for (const DistrictNumber n : districtNumbers(solution)) {
    district.assign(solution.district(n));
    // A place rather than a name, so that sorting can restore the order of this district.
    std::vector<std::pair<DistrictNumber, std::size_t>> shared;  // A later district, and a place in this one.
    for (std::size_t place = 0; const Name name : district.members()) {
      // The list ascends and is sure to contain n, as the name is in district n, so walking back
      // from the end stops there and yields only later districts. With holders 2, 5 and 7,
      // district 2 yields 7 and 5, district 5 yields 7, and district 7 yields none. Each pair thus
      // comes up once, from its lower number.
      for (auto m = holders[name].rbegin(); *m != n; ++m) shared.emplace_back(*m, place);
      ++place;
    }
    // Orders by later district, then by place: (7, 0), (5, 0), (5, 1) becomes (5, 0), (5, 1), (7,
    // 0).
    std::ranges::sort(shared);
    for (const auto& [m, place] : shared) {
      const Name name = district.members()[place];
      message() << "Village '" << names[name] << "' appears in district " << n << " and district " << m << '\n';
    }
  }
}

void checkUnknownVillages(const Country& country, const Solution& solution, const NextMessage& message) {
  for (const DistrictNumber n : districtNumbers(solution)) {
    for (const Name name : solution.district(n)) {
      // Tested for each entry as written, so an unknown name listed twice gives two messages.
      if (country.isVillage(name)) continue;
      message() << "Village '" << country.names()[name] << "' in district " << n
                << " does not appear in the input file\n";
    }
  }
}

void checkUnplacedVillages(const Country& country, const Solution& solution, const NextMessage& message) {
  NameSet placed(country.names());
  for (const DistrictNumber n : districtNumbers(solution)) {
    for (const Name name : solution.district(n)) placed.insert(name);
  }
  // Goes by village line, so an unplaced village with two lines is reported twice.
  for (const Name village : country.villages()) {
    if (placed.contains(village)) continue;
    message() << "Village '" << country.names()[village] << "' does not appear in any district\n";
  }
}

void checkDistrictCount(const Country& country, const Solution& solution, const NextMessage& message) {
  const std::size_t given = solution.size();
  const Count expected = country.districts();
  // The two counts have different types. `std::cmp_equal` and `std::cmp_less` compare their
  // mathematical values, where plain operators could first convert a negative number to a huge
  // unsigned one.
  if (std::cmp_equal(given, expected)) return;
  message() << (std::cmp_less(given, expected) ? "Not enough" : "Too many") << " districts (" << given << " given, "
            << expected << " expected)\n";
}

}  // namespace

void checkSolution(const Country& country, const Solution& solution, const NextMessage& message) {
  for (const DistrictNumber n : districtNumbers(solution)) checkEmptyDistrict(n, solution.district(n), message);
  duplicateVillages(country.names(), solution, message);
  sharedVillages(country.names(), solution, message);
  checkUnknownVillages(country, solution, message);
  checkUnplacedVillages(country, solution, message);
  checkDistrictCount(country, solution, message);
  checkConnectivity(country, solution, message);
}

bool errorReport(const Country& country, const Solution& solution) {
  std::optional<Output> out;
  checkSolution(country, solution, [&]() -> Output& {
    // Runs the heading once, at the first message. Two faults therefore print one heading and two
    // indented lines.
    if (!out) out.emplace(Output::ToStandardOutput{}) << "Errors found in solution:\n";
    return *out << "   - ";
  });
  // Closing leaves the optional filled, so `has_value` below still tells whether a message was
  // given.
  if (out) out->close();
  return out.has_value();
}

}  // namespace tallyshade
