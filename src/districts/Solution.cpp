#include "districts/Solution.h"

#include <string_view>
#include <vector>

#include "country/Country.h"
#include "support/InputFile.h"

namespace tallyshade {
namespace {

/// Adds the names of a text in which a comma follows each name.
void readDistrict(std::string_view text, NameTable::Numbering& numbering) {
  while (!text.empty()) {
    const auto [name, rest] = splitAtFirst(text, ',');
    numbering.add(name);
    text = rest;
  }
}

void readDistrictLine(std::string_view line, NameTable::Numbering& numbering) {
  readDistrict(std::string(line) + ',', numbering);
}

}  // namespace

Solution loadDistricts(const std::string& fileName, NameTable& names) {
  InputFile file(fileName);
  NameTable::Numbering numbering(names);
  std::vector<std::size_t> bounds = {0};
  const auto addDistrict = [&](std::string_view line) {
    readDistrictLine(line, numbering);
    bounds.push_back(numbering.size());
  };

  std::size_t emptyLines = 0;  // These become districts only if another line follows.
  while (const auto line = file.nextLine()) {
    if (line->empty()) {
      ++emptyLines;
      continue;
    }
    for (; emptyLines > 0; --emptyLines) addDistrict("");
    addDistrict(*line);
  }
  return {Lists<Name>(std::move(numbering).finish(), std::move(bounds)), file.id()};
}

}  // namespace tallyshade
