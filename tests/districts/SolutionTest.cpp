/*
 * Loads plans and spells out each district as its number and bracketed names, so that empty names
 * and stray blanks show up in a single string comparison.
 */
#include "districts/Solution.h"

#include "Harness.h"

namespace tallyshade {
namespace {

TEST(Solution, CutsLinesAtCommasAndDropsOnlyTheLastEmptyLines) {
  // A comma is always followed by another name, even an empty one, and an empty line before a
  // filled one is a district with one empty name. Repeated names stay.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Avon,Brook\nCray, Dale,\n\nElm,,Fenn\n,\nGore\n\n\n",
       "1[Avon][Brook]2[Cray][ Dale][]3[]4[Elm][][Fenn]5[][]6[Gore]"},
      {"", ""},
      {"\n\r\n", ""},
      {"\n\nA,A", "1[]2[]3[A][A]"},
      {"A\r,-B\r\n \n\n", "1[A\r][-B]2[ ]"},
  };
  for (const auto& [text, expected] : cases) {
    NameTable names;
    const Solution solution = loadDistricts(writeFile("plan", text), names);
    std::string districts;
    for (const DistrictNumber n : districtNumbers(solution)) {
      districts += std::to_string(n);
      for (const Name name : solution.district(n)) districts.append("[").append(names[name]).append("]");
    }
    EXPECT_EQ(districts, expected);
  }
}

}  // namespace
}  // namespace tallyshade
