/*
 * Runs the vilmap command on small countries and plans and compares the Graphviz text it writes,
 * character for character, with a fixed or loop-built picture. A run names a country file, a plan
 * file and an output, so the inputs are written before it and the output is read after it. The
 * last test checks what a failing run leaves behind.
 */
#include <sstream>

#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

const std::string fiveVillages = replaced(replaced(fourVillages, "-----", "Lowmoor:95,105\n-----"), "\n2\n", "\n3\n");
const std::string threeDistricts = twoDistricts + "Lowmoor\n";

// The raw string keeps the backslash escapes as two characters for dot to interpret. The figure
// labelled variance is a standard deviation: 1210, 1065 and 200 average 825, the squared distances
// average about 198816.67, and the root of that is 445.89.
const std::string picture = R"(Graph G {
   labeljust=l
   labelloc=t
   label="Population: 2475\lPX elects 7\lPY elects 8\lVariance is 445.888625854783\l"
   subgraph cluster1 {
   bgcolor=lightgray
   labeljust=l
   label="Population: 1210\lElectoral quota: 202\lPX elects 2\lPY elects 3\l"
   "Northfield\nPX=420\nPY=380" [shape=octagon]
   "Eastbrook\nPX=150\nPY=260" [shape=octagon]
   }
   subgraph cluster2 {
   bgcolor=lightgray
   labeljust=l
   label="Population: 1065\lElectoral quota: 178\lPX elects 3\lPY elects 2\l"
   "Southmere\nPX=300\nPY=300" [shape=octagon]
   "Westhill\nPX=275\nPY=190" [shape=octagon]
   }
   subgraph cluster3 {
   bgcolor=lightgray
   labeljust=l
   label="Population: 200\lElectoral quota: 34\lPX elects 2\lPY elects 3\l"
   "Lowmoor\nPX=95\nPY=105" [shape=octagon]
   }
   "Northfield\nPX=420\nPY=380" -- "Eastbrook\nPX=150\nPY=260"
   "Eastbrook\nPX=150\nPY=260" -- "Southmere\nPX=300\nPY=300"
   "Southmere\nPX=300\nPY=300" -- "Westhill\nPX=275\nPY=190"
   "Westhill\nPX=275\nPY=190" -- "Northfield\nPX=420\nPY=380"
}
)";

TEST(DistrictPicture, HasOneClusterPerDistrictAndMayReplaceTheSolution) {
  writeFile("country", fiveVillages);
  writeFile("plan", threeDistricts);
  // The order matters: the second run overwrites the plan it has read, so a run after it would
  // find a picture instead of districts.
  for (const std::string output : {"out", "plan"}) {
    EXPECT_EQ(run("vilmap country plan " + output), silentSuccess);
    EXPECT_EQ(readFile(output), picture);
  }
  // Graphviz must accept the text and draw one group for each district, the unconnected Lowmoor
  // included.
  EXPECT_EQ(run("dot -Tsvg out | grep -c 'class=\"cluster\"'"), (Outcome{0, "3\n", ""}));
}

// Names and connections are handled in batches of 64; here both fill several, and districts straddle them.
TEST(DistrictPicture, OfHundredsOfVillagesHasEachInItsDistrict) {
  // A path of 300 villages, cut into three. Village i has i votes for PX and 100 for PY.
  const auto name = [](int i) { return std::to_string(i) + " End"; };
  const auto node = [&](int i) { return '"' + name(i) + R"(\nPX=)" + std::to_string(i) + R"(\nPY=100")"; };
  std::ostringstream country;
  std::ostringstream plan;
  std::ostringstream expected;
  country << "title\n";
  expected << R"(Graph G {
   labeljust=l
   labelloc=t
   label="Population: 74850\lPX elects 8\lPY elects 7\lVariance is 8164.96580927726\l"
)";
  int n = 0;
  // District 1 has 4950 votes for PX and 10000 for PY, 14950 people in all. A sixth of that,
  // rounded down, plus 1 is the quota 2492, which fits once into 4950 and 4 times into 10000.
  for (const char* label : {R"(Population: 14950\lElectoral quota: 2492\lPX elects 1\lPY elects 4\l)",
                            R"(Population: 24950\lElectoral quota: 4159\lPX elects 3\lPY elects 2\l)",
                            R"(Population: 34950\lElectoral quota: 5826\lPX elects 4\lPY elects 1\l)"}) {
    expected << "   subgraph cluster" << ++n << " {\n   bgcolor=lightgray\n   labeljust=l\n   label=\"" << label
             << "\"\n";
    for (int i = 100 * (n - 1); i < 100 * n; ++i) {
      country << name(i) << ':' << i << ",100\n";
      // Remainder 99 marks the last village of a district, where the plan needs a new line instead
      // of a comma.
      plan << name(i) << (i % 100 == 99 ? '\n' : ',');
      expected << "   " << node(i) << " [shape=octagon]\n";
    }
    expected << "   }\n";
  }
  country << "-\n";
  for (int i = 1; i < 300; ++i) {
    country << name(i - 1) << ',' << name(i) << '\n';
    expected << "   " << node(i - 1) << " -- " << node(i) << '\n';
  }
  writeFile("country", country.str() + "-\n3\n");
  writeFile("plan", plan.str());
  ASSERT_EQ(run("vilmap country plan out"), silentSuccess);
  EXPECT_EQ(readFile("out"), expected.str() + "}\n");
}

// An empty plan satisfies a count of 0, so the run succeeds and prints NaN for the spread.
TEST(DistrictPicture, OfNoDistrictsHasNoSpread) {
  writeFile("country", "title\n-\n-\n0\n");
  EXPECT_EQ(run("vilmap country /dev/null out"), silentSuccess);
  EXPECT_EQ(readFile("out"), R"(Graph G {
   labeljust=l
   labelloc=t
   label="Population: 0\lPX elects 0\lPY elects 0\lVariance is NaN\l"
}
)");
}

TEST(DistrictPicture, ThatFailsIsCutShortButSparesTheSolution) {
  const auto withVotes = [](const std::string& first, const std::string& last) {
    // With no votes in Eastbrook, the first pair alone makes up the totals of district 1.
    return replaced(replaced(replaced(fiveVillages, "420,380", first), "150,260", "0,0"), "95,105", last);
  };
  // The pair 2147483641,-2147483648 sums to -7, which gives quota -1, and dividing -2147483648 by
  // that exceeds an int. The pair -1,-2 sums to -3, which gives quota 0. The field kept counts the
  // characters of the picture that survive: either none or one whole block of 512.
  struct Case {
    std::string country, message;
    std::size_t kept;
  };
  // All votes are read before any seat is counted, and all seats of PX are counted before any of PY.
  const std::vector<Case> cases = {
      {withVotes("-1,-2", "1,x"), noParse, 0},
      {withVotes("2147483641,-2147483648", "-1,-2"), "divide by zero", 0},
      {withVotes("-2147483648,2147483641", "-1,-2"), "arithmetic overflow", 0},
      {withVotes("2147483641,-2147483648", "1,2"), "arithmetic overflow", 0},
      {replaced(fiveVillages, "Westhill,Northfield", "Westhill,Norfield"), noVillage, 512},
  };
  writeFile("plan", threeDistricts);
  // A hard link is the same file under another name, so truncating it at the start of a run would
  // empty the plan.
  ASSERT_EQ(run("ln plan link"), silentSuccess);
  for (const Case& each : cases) {
    writeFile("country", each.country);
    // The earlier text must be gone afterwards, even when nothing of the picture is kept.
    writeFile("out", "older");
    EXPECT_EQ(run("vilmap country plan out"), fatal(each.message));
    EXPECT_EQ(readFile("out"), picture.substr(0, each.kept));
    EXPECT_EQ(run("vilmap country plan link"), fatal(each.message));
    EXPECT_EQ(readFile("plan"), threeDistricts);
  }
}

}  // namespace
}  // namespace tallyshade
