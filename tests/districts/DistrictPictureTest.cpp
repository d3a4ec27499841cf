#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

const std::string fiveVillages = replaced(replaced(fourVillages, "-----", "Lowmoor:95,105\n-----"), "\n2\n", "\n3\n");
const std::string threeDistricts = twoDistricts + "Lowmoor\n";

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
  for (const std::string output : {"out", "plan"}) {
    EXPECT_EQ(run("vilmap country plan " + output), silentSuccess);
    EXPECT_EQ(readFile(output), picture);
  }
  EXPECT_EQ(run("dot -Tsvg out | grep -c 'class=\"cluster\"'"), (Outcome{0, "3\n", ""}));
}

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
    return replaced(replaced(replaced(fiveVillages, "420,380", first), "150,260", "0,0"), "95,105", last);
  };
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
  ASSERT_EQ(run("ln plan link"), silentSuccess);
  for (const Case& each : cases) {
    writeFile("country", each.country);
    writeFile("out", "older");
    EXPECT_EQ(run("vilmap country plan out"), fatal(each.message));
    EXPECT_EQ(readFile("out"), picture.substr(0, each.kept));
    EXPECT_EQ(run("vilmap country plan link"), fatal(each.message));
    EXPECT_EQ(readFile("plan"), threeDistricts);
  }
}

}  // namespace
}  // namespace tallyshade
