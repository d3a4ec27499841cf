#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "country/NameTable.h"
#include "support/File.h"
#include "support/Lists.h"

namespace tallyshade {

/// The names of one district as written, repeats kept. A view into its `Solution`.
using District = std::span<const Name>;

/// A district's place in its solution, counted from 1: also its line in the solution file.
using DistrictNumber = std::size_t;

/// A proposed division of a country into districts.
class Solution {
 public:
  Solution(Lists<Name> districts, FileId file) : districts_(std::move(districts)), file_(file) {}

  std::size_t size() const { return districts_.size(); }
  District district(DistrictNumber n) const { return districts_[n - 1]; }

  /// The file that it was read from.
  FileId file() const { return file_; }

 private:
  Lists<Name> districts_;
  FileId file_;
};

/// The numbers 1, 2, 3, ... of a solution's districts, for a range-based `for`.
inline auto districtNumbers(const Solution& solution) {
  struct Numbers {
    struct Iterator {
      DistrictNumber n;
      DistrictNumber operator*() const { return n; }
      void operator++() { ++n; }
      bool operator==(const Iterator&) const = default;
    };
    std::size_t count;
    static Iterator begin() { return {1}; }
    Iterator end() const { return {count + 1}; }
  };
  return Numbers{solution.size()};
}

/// Reads a whole solution file: one district per line, its names between commas, the empty lines at the end dropped.
/// No text is rejected. `names` is the table of the country that the solution divides.
Solution loadDistricts(const std::string& fileName, NameTable& names);

}  // namespace tallyshade
