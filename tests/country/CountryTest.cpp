/*
 * Checks how loadCountry divides a file and when a fault in it shows. One test asks a single odd
 * text for its names, votes, connections and district count; the other loads short texts, most of
 * them damaged, and asks for each item separately. Loading itself raises nothing here, as a fault
 * is reported only to a caller who needs the damaged part.
 */
#include "country/Country.h"

#include <climits>
#include <type_traits>

#include "Harness.h"

namespace tallyshade {
namespace {

static_assert(std::is_move_constructible_v<Country>);

TEST(Country, TakesNamesVerbatimAndReadsOnlyTheNumbersAskedFor) {
  const Country country = loadCountry(writeFile("country", R"(- a title, not a separator
Ash:10,5
Birch : 7 , 3
Ash:99,99
Cedar
Elm, Upper:12
:2147483647,       1
Fir:x,4
-
Ash,Birch
Ash, Cedar,Fir:1

-
 4
anything below the district line is ignored
)"));
  EXPECT_EQ(country.districts(), 4);

  const std::vector<Name>& villages = country.villages();
  std::string names;
  for (const Name name : villages) names.append(country.names()[name]).append("|");
  ASSERT_EQ(names, "Ash|Birch |Ash|Cedar|Elm, Upper||Fir|");
  // A name ends at the first colon and keeps its spaces, so this is "Birch " with 7 + 3 votes. The
  // second Ash below counts 10 + 5, from the first Ash line.
  EXPECT_EQ(votes(country, villages[1]), 10);
  EXPECT_EQ(votes(country, villages[2]), 15);
  EXPECT_EQ(fatalErrorOf([&] { votesPX(country, villages[3]); }), noParse);
  EXPECT_EQ(votesPX(country, villages[4]), 12);
  EXPECT_EQ(fatalErrorOf([&] { votes(country, villages[4]); }), noParse);
  // 2147483647 + 1 wraps around in 32 bits instead of raising a fault.
  EXPECT_EQ(votes(country, villages[5]), INT_MIN);
  EXPECT_EQ(votesPY(country, villages[6]), 4);

  std::string pairs;
  for (const auto& [first, second] : country.connections()) {
    pairs.append(country.names()[first]).append("+").append(country.names()[second]).append("|");
  }
  ASSERT_EQ(pairs, "Ash+Birch|Ash+ Cedar,Fir:1|+|");
  // The connection says "Birch" without the space, which is no village here.
  EXPECT_EQ(fatalErrorOf([&] { votes(country, country.connections()[0].second); }), noVillage);
}

TEST(Country, ReportsAFaultOnlyThroughTheItemsThatNeedIt) {
  struct Case {
    std::string text, villages, connections, districts;
  };
  // A dash after a space does not separate. After the second separator a line must exist: with
  // none the district line is lacking, while an empty one is a number that cannot be read.
  const std::vector<Case> cases = {
      {"", noFirstLine, noFirstLine, noFirstLine},
      {"title", "", noDistrictLine, noDistrictLine},
      {"title\nA:1,1\n-\nA,A\n2\n", "", noDistrictLine, noDistrictLine},
      {"title\n-\n -\n2\n", "", noDistrictLine, noDistrictLine},
      {"title\n-\n-\n", "", noDistrictLine, noDistrictLine},
      {"title\n-\n-\n\n", "", "", noParse},
      {"title\n-\n-\ntwo\n7\n", "", "", noParse},
      {"title\n-\n-\n2", "", "", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    writeFile("country", each.text);
    EXPECT_EQ(fatalErrorOf([] { loadCountry("country").villages(); }), each.villages);
    EXPECT_EQ(fatalErrorOf([] { loadCountry("country").connections(); }), each.connections);
    const Country country = loadCountry("country");
    EXPECT_EQ(fatalErrorOf([&] { country.districts(); }), each.districts);
    EXPECT_EQ(fatalErrorOf([&] { country.districts(); }), each.districts) << "when asked again";
  }
}

}  // namespace
}  // namespace tallyshade
