#include "districts/Connectivity.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "districts/NameSet.h"
#include "districts/VillageList.h"
#include "support/Lists.h"

namespace tallyshade {
namespace {

Connection flipConnection(Connection connection) { return {connection.second, connection.first}; }

/// For each name, its neighbours through connections written either way round, in ascending order.
Lists<Name> symmetricConnections(const Country& country) {
  const std::vector<Connection>& connections = country.connections();  // First, since reading them adds names.
  auto neighbours = Lists<Name>::dealt(country.names().size(), [&](auto add) {
    for (const Connection connection : connections) {
      for (const auto& [from, to] : {connection, flipConnection(connection)}) add(from, to);
    }
  });
  for (std::size_t name = 0; name < neighbours.size(); ++name) std::ranges::sort(neighbours[name]);
  return neighbours;
}

/// The breadth-first search of one district after another.
class Search {
 public:
  explicit Search(const Country& country)
      : neighbours_(symmetricConnections(country)), district_(country.names()), reached_(country.names()) {}

  /// The names of a district that its first name cannot reach, as written, repeats kept.
  std::vector<Name> unreachedIn(District district) {
    district_.assign(district);
    reached_.assign(district.first(1));
    untilStable();
    std::vector<Name> unreached;
    std::ranges::copy_if(district, std::back_inserter(unreached), [&](Name name) { return !reached_.contains(name); });
    return unreached;
  }

 private:
  /// Makes passes until one adds no name.
  void untilStable() {
    for (std::size_t explored = 0; explored < reached_.members().size();) explored = reachStep(explored);
  }

  /// One pass: explores the names that the last pass added, which follow the first `explored` of the reached names.
  /// Says how many are explored after it.
  std::size_t reachStep(std::size_t explored) {
    for (const std::size_t end = reached_.members().size(); explored < end; ++explored) {
      reachAmong(neighbours_[reached_.members()[explored]]);
    }
    return explored;
  }

  void reachAmong(std::span<const Name> neighbours) {
    // Go through the shorter list, or a hub that many small districts share would cost each all its connections.
    if (neighbours.size() <= district_.members().size()) {
      for (const Name name : neighbours) {
        if (district_.contains(name)) reached_.insert(name);
      }
    } else {
      for (const Name name : district_.members()) {
        if (std::ranges::binary_search(neighbours, name)) reached_.insert(name);
      }
    }
  }

  Lists<Name> neighbours_;
  NameSet district_;
  NameSet reached_;
};

void checkDistrict(Search& search, const NameTable& names, DistrictNumber n, District district,
                   const NextMessage& message) {
  if (district.empty()) return;
  const std::vector<Name> unreached = search.unreachedIn(district);
  if (unreached.empty()) return;
  Output& out = message();
  out << "District " << n << " not connected (eg village " << names[district.front()] << " is not connected to "
      << names[unreached.front()] << ')';
  showVillageList(out, names, district);
  out << '|';
  showVillageList(out, names, unreached);
  out << '\n';
}

}  // namespace

void checkConnectivity(const Country& country, const Solution& solution, const NextMessage& message) {
  Search search(country);
  for (const DistrictNumber n : districtNumbers(solution)) {
    checkDistrict(search, country.names(), n, solution.district(n), message);
  }
}

}  // namespace tallyshade
