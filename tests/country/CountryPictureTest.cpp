/*
 * Checks the dot picture that vilmap draws of a country: its edges, its labels and what remains in
 * the output after a fault. The tests run the built program and compare the whole output file, and
 * two of them also pass it to Graphviz, to see that it can be read.
 */
#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

using namespace std::string_literals;

TEST(CountryPicture, HasOneEdgePerConnectionAndIgnoresUnneededFaults) {
  // Elsdon's bad vote and the district count "two" do no harm, as no edge needs them. The repeated
  // connection and Carrow's link to itself give an edge each.
  writeFile("country", R"(Hill country, five villages
Ashby:120,80
Brook End:45,60
Carrow:300,-2
Dunmore:15,15
Elsdon:7,x
-----
Ashby,Brook End
Brook End,Carrow
Carrow,Ashby
Ashby,Brook End
Carrow,Carrow
-----
two
)");
  writeFile("out", repeat("an older and longer file\n", 100));
  EXPECT_EQ(run("vilmap country out"), silentSuccess);
  EXPECT_EQ(readFile("out"), R"(graph G {
"Ashby\nPX=120\nPY=80"--"Brook End\nPX=45\nPY=60";
"Brook End\nPX=45\nPY=60"--"Carrow\nPX=300\nPY=-2";
"Carrow\nPX=300\nPY=-2"--"Ashby\nPX=120\nPY=80";
"Ashby\nPX=120\nPY=80"--"Brook End\nPX=45\nPY=60";
"Carrow\nPX=300\nPY=-2"--"Carrow\nPX=300\nPY=-2";
}
)");
  EXPECT_EQ(run("dot -Tsvg -O out"), silentSuccess);
}

TEST(CountryPicture, StopsRightAtTheNumberThatFails) {
  struct Case {
    std::string votes, lastPiece, message;
  };
  const std::vector<Case> cases = {
      {"other:1,2", R"(\nPX=)", noVillage}, {":x,2", R"(\nPX=)", noParse}, {":1,x", R"(\nPX=1\nPY=)", noParse}};
  const std::string start = "graph G {\n" + repeat("\"A\\nPX=1\\nPY=2\"--\"A\\nPX=1\\nPY=2\";\n", 100) + R"("\")";
  constexpr std::size_t blocks = 4096;
  for (const Case& each : cases) {
    // The padded name brings the fault to the very end of a block, or to one character before it.
    for (const std::size_t produced : {blocks, blocks - 1}) {
      // start takes 10 + 100 * 34 + 3 = 3413 bytes, so a last piece of 5 needs 4096 - 3413 - 5 =
      // 678 letters of padding.
      const std::string padding(produced - start.size() - each.lastPiece.size(), 'n');
      std::string country = "title\nA:1,2\n\"" + padding + each.votes + "\n-\n";
      writeFile("country", country.append(repeat("A,A\n", 100)).append("\"").append(padding).append(",A\n-\n1\n"));
      EXPECT_EQ(run("vilmap country out"), fatal(each.message));
      // Only whole blocks of 512 bytes reach the file before the fault: 4096 of 4096, but 3584 of
      // 4095.
      EXPECT_EQ(readFile("out"), (start + padding + each.lastPiece).substr(0, produced / 512 * 512));
    }
  }
}

TEST(CountryPicture, OfACountryWithoutSeparatorsEmptiesAnOlderOne) {
  writeFile("country", "title\nA:1,2\n");
  writeFile("out", "older");
  EXPECT_EQ(run("vilmap country out"), fatal(noDistrictLine));
  EXPECT_EQ(readFile("out"), "");
}

TEST(CountryPicture, NoNameCanBreakOutOfItsLabel) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(O"Neil)", R"(O\"Neil)"},
      {R"(x" [URL="evil"]; "y)", R"(x\" [URL=\"evil\"]; \"y)"},
      {R"(Back\)", R"(Back\\)"},
      {"Nul\0l"s, R"(Nul\0l)"},
      {"%Hill%", R"(\%Hill%)"},
      {R"(%"%)", R"(\%\"%)"},
      {"Caf\xC3\xA9\t'$", "Caf\xC3\xA9\t'$"},
  };
  for (const auto& [name, escaped] : cases) {
    SCOPED_TRACE(escaped);
    // @ stands in the village line and in the connection, and each call changes one of them, so a
    // name must not hold @ itself.
    writeFile("country", replaced(replaced("title\n@:1,2\n~:3,4\n-\n@,~\n-\n1\n", "@", name), "@", name));
    writeFile("plan", name + ",~");
    EXPECT_EQ(run("vilmap country map && vilmap country plan districts"), silentSuccess);
    EXPECT_EQ(readFile("map"), "graph G {\n\"" + escaped + "\\nPX=1\\nPY=2\"--\"~\\nPX=3\\nPY=4\";\n}\n");
    // Two pictures of two nodes give 4 lines; a name that broke out of its label could add a node
    // or an href.
    EXPECT_EQ(run("dot -Tsvg map districts | grep -cE 'class=\"node\"|href'"), (Outcome{0, "4\n", ""}));
    EXPECT_EQ(run("dot -Tsvg map districts | grep -c '>PX=1</text>'"), (Outcome{0, "2\n", ""}));
  }
}

TEST(CountryPicture, TakesANameOfThirtyMegabytes) {
  const std::string name = repeat(std::string(1000, 'n'), 30000);
  // The connection line has no comma, so its second name is empty and matches the village line
  // that starts with a colon.
  writeFile("country", "title\n" + name + ":1,2\n:3,4\n-\n" + name + "\n-\n1\n");
  EXPECT_EQ(run("vilmap country out && rm country"), silentSuccess);
  EXPECT_TRUE(readFile("out") == "graph G {\n\"" + name + "\\nPX=1\\nPY=2\"--\"\\nPX=3\\nPY=4\";\n}\n");
}

}  // namespace
}  // namespace tallyshade
