/*
 * Checks the error report on a plan at two levels. check runs the whole program and so covers the
 * heading, the status and the cut that a fault makes in the output; messagesOf calls checkSolution
 * directly, and messages keeps the lines of one kind. The kinds come in a fixed order: empty
 * districts, repeated, shared, unknown and missing names, the number of districts, and last the
 * connections.
 */
#include "districts/Checks.h"

#include <filesystem>
#include <sstream>

#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

using namespace std::string_literals;

const std::string shire = R"(Example shire
Avon:10,20
Brook:30,5
Cray:7,7
Dale:12,9
Cray:1,1
-----
Avon,Brook
Cray,Dale
-----
4
)";

// Case counts, so avon is not Avon, and Cray is missing once for each of its two village lines.
const std::string shireReport = R"(Errors found in solution:
   - Village 'avon' in district 1 does not appear in the input file
   - Village 'Zed' in district 3 does not appear in the input file
   - Village 'Avon' does not appear in any district
   - Village 'Cray' does not appear in any district
   - Village 'Dale' does not appear in any district
   - Village 'Cray' does not appear in any district
)";

const std::string river = R"(Six villages by the river
Ashby:120,80
Brook:60,90
Crane:75,75
Dunmore:50,40
Elm Cross:30,70
Fenwick:90,10
-----
Ashby,Brook
Crane,Brook
Dunmore,Ashby
Crane,Elm Cross
-----
2
)";

Outcome check(const std::string& country, const std::string& plan, Screen screen = Screen::Pipe) {
  writeFile("country", country);
  writeFile("plan", plan);
  Outcome outcome = run("vilmap country plan out", screen);
  // A plan with errors gives no picture, so check suits only plans or countries that are at fault.
  EXPECT_FALSE(std::filesystem::exists("out"));
  return outcome;
}

std::string messagesOf(const Country& country, const Solution& solution) {
  return textOf([&](Output& out) { checkSolution(country, solution, [&]() -> Output& { return out; }); });
}

/// The messages that hold the words `kind`.
std::string messages(const std::string& kind, const std::string& countryText, const std::string& plan) {
  const Country country = loadCountry(writeFile("country", countryText));
  std::istringstream all(messagesOf(country, loadDistricts(writeFile("plan", plan), country.names())));
  std::string kept;
  for (std::string line; std::getline(all, line);) {
    if (line.find(kind) != std::string::npos) kept += line + '\n';
  }
  return kept;
}

TEST(Checks, ReportTheKindsInOrderAndEndNormally) {
  const std::string county =
      "Example county\nAvon:100,50\nBrook:80,70\nCray:60,90\nDale:120,30\nEsk:40,40\n"
      "-----\nAvon,Brook\nBrook,Cray\nCray,Dale\n-----\n2\n";
  // Avon comes before Brook although the plan names Brook first. In district 2 the way from Avon
  // to Cray leads through Brook, which is not in that district, so the search stops at Avon; the
  // second list holds the names not reached.
  const std::string countyReport = R"(Errors found in solution:
   - Village 'Avon' appears more than once in district 1
   - Village 'Brook' appears more than once in district 1
   - Village 'Cray' appears more than once in district 2
   - Village 'Avon' appears in district 1 and district 2
   - Village 'Esk' does not appear in any district
   - District 2 not connected (eg village Avon is not connected to Cray)["Avon","Cray","Dale","Cray"]|["Cray","Dale","Cray"]
)";
  const std::string riverReport = R"(Errors found in solution:
   - District 1 not connected (eg village Ashby is not connected to Fenwick)["Ashby","Crane","Brook","Fenwick"]|["Fenwick"]
   - District 2 not connected (eg village Dunmore is not connected to Elm Cross)["Dunmore","Elm Cross"]|["Elm Cross"]
)";
  EXPECT_EQ(check(county, "Brook,Avon,Brook,Avon\nAvon,Cray,Dale,Cray\n"), (Outcome{0, countyReport, ""}));
  EXPECT_EQ(check(river, "Ashby,Crane,Brook,Fenwick\nDunmore,Elm Cross\n"), (Outcome{0, riverReport, ""}));
  EXPECT_EQ(check(shire, "avon\nBrook\nZed\n"),
            (Outcome{0, shireReport + "   - Not enough districts (3 given, 4 expected)\n", ""}));
}

TEST(Checks, AFaultInTheCountryCutsTheReportWhereItIsMet) {
  const std::string unreadable = replaced(shire, "\n4\n", "\nfour\n");
  EXPECT_EQ(check(unreadable, "avon\nBrook\nZed\n", Screen::Terminal), (Outcome{1, shireReport, fatal(noParse).err}));
  // The report so far takes 369 bytes, less than a block of 512, so a pipe gets none of it.
  EXPECT_EQ(check(unreadable, "avon\nBrook\nZed\n"), fatal(noParse));
  // Avon and Brook have no link to Cray and Dale, so the district is not connected either; that no
  // message precedes the fault shows that the count is read before the connections are searched.
  EXPECT_EQ(check(unreadable, "Avon,Brook,Cray,Dale", Screen::Terminal), fatal(noParse));
  EXPECT_EQ(check("", "", Screen::Terminal), fatal(noFirstLine));

  const std::string name(300, 'n');
  const std::string report = "Errors found in solution:\n   - Village '" + name +
                             "' appears more than once in district 1\n   - Village '" + name +
                             "' appears in district 1 and district 2\n";
  const std::string plan = name + "," + name + "\n" + name;
  // Repeated and shared names need only the plan, so both lines come before the fault in the
  // country. With the heading they take 732 bytes, of which a pipe gets the first 512.
  EXPECT_EQ(check("", plan, Screen::Terminal), (Outcome{1, report, fatal(noFirstLine).err}));
  EXPECT_EQ(check("", plan), (Outcome{1, report.substr(0, 512), fatal(noFirstLine).err}));
}

TEST(Checks, AnEmptyDistrictComesFirstAndCountsAsConnected) {
  const Country country = loadCountry(writeFile("country", "title\nA:1,1\n-\n-\n2\n"));
  const Name a = country.villages().front();
  // The bounds 0, 2, 2 give district 1 the first two names and district 2 none.
  EXPECT_EQ(messagesOf(country, Solution({{a, a}, {0, 2, 2}}, {})),
            "District 2 is empty\nVillage 'A' appears more than once in district 1\n");
}

TEST(Checks, RepeatedNamesComeOnceEachInByteOrder) {
  std::string expected;
  // Bytes compare as unsigned: capitals, then small letters, then C9, and Ab precedes the longer
  // Abc.
  for (const std::string name : {"", "Ab", "Abc", "Zed", "avon", "\xC9lan"}) {
    expected += "Village '" + name + "' appears more than once in district 1\n";
  }
  EXPECT_EQ(messages("more than once", shire, repeat("\xC9lan,avon,Zed,Abc,,Ab,", 3) + "Avon, Avon"), expected);
}

TEST(Checks, SharedNamesComeByPairOfDistrictsThenByPlaceInTheFirst) {
  // For districts 1 and 3, Y precedes X as it does in district 1, and a name that repeats within a
  // district is still reported once per pair.
  EXPECT_EQ(messages(" and district ", shire, "Y,X,Y\nX\nX,Y,X\nZ"), R"(Village 'X' appears in district 1 and district 2
Village 'Y' appears in district 1 and district 3
Village 'X' appears in district 1 and district 3
Village 'X' appears in district 2 and district 3
)");

  // More names than a sort leaves in order by chance.
  std::string district;
  std::string expected;
  for (const char name : "QWERTYUIOPASDFGHJKLZ"s) {
    district += {name, ','};
    expected += "Village '"s + name + "' appears in district 1 and district 2\n";
  }
  district.back() = '\n';
  EXPECT_EQ(messages(" and district ", shire, repeat(district, 2)), expected);
}

TEST(Checks, EveryUnknownNameIsReportedAndTheCountIsSigned) {
  EXPECT_EQ(messages("input file", shire, "Zed,Avon,Zed"),
            repeat("Village 'Zed' in district 1 does not appear in the input file\n", 2));
  // An unsigned comparison would take -1 for 4294967295 and find too few districts.
  EXPECT_EQ(messages("given", replaced(shire, "\n4\n", "\n-1\n"), "Avon\nBrook"),
            "Too many districts (2 given, -1 expected)\n");
}

TEST(Checks, ADistrictIsSearchedFromItsFirstName) {
  // The second list holds each unreached entry, repeats included, but not the second Ashby, whose
  // name was reached. Octal 351 is 233, and \& keeps it apart from the digit 2 that follows.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Fenwick", ""},
      {"Ashby,Brook,Ashby", ""},
      {"Elm Cross,Dunmore,Crane,Brook,Ashby", ""},
      {"Ashby,Nowhere,Fenwick", ""},
      {"Ashby,Fenwick,Ashby", R"(Ashby is not connected to Fenwick)["Ashby","Fenwick","Ashby"]|["Fenwick"])"},
      {"Ashby,Fenwick,Fenwick",
       R"(Ashby is not connected to Fenwick)["Ashby","Fenwick","Fenwick"]|["Fenwick","Fenwick"])"},
      {"Fenwick,Ashby,Brook", R"(Fenwick is not connected to Ashby)["Fenwick","Ashby","Brook"]|["Ashby","Brook"])"},
      {"Ashby,,Brook", R"(Ashby is not connected to )["Ashby","","Brook"]|[""])"},
      {"Ashby,R\3512,O\"Neil",
       "Ashby is not connected to R\3512"
       R"()["Ashby","R\233\&2","O\"Neil"]|["R\233\&2","O\"Neil"])"},
  };
  // Nowhere has no village line, yet its connections join Ashby to Fenwick when it is in the
  // district.
  const std::string country =
      replaced(river, "Ashby,Brook", "Ashby,Nowhere\nFenwick,Nowhere\nAshby,Ashby\nAshby,Brook");
  for (const auto& [line, text] : cases) {
    EXPECT_EQ(messages("not connected", country, line),
              text.empty() ? "" : "District 1 not connected (eg village " + text + "\n");
  }
}

TEST(Checks, ListedNamesAreEscaped) {
  // Numeric escapes are decimal, so octal 200 gives 128. \& follows \SO only before an H, or the
  // two would read as \SOH, the escape for byte 1. LF is not among the names, since it would end
  // the district's line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Old\tMill", R"(Old\tMill)"},
      {"\16Hill\16ill", R"(\SO\&Hill\SOill)"},
      {"Mill\177", R"(Mill\DEL)"},
      {"\1Ford\1H", R"(\SOHFord\SOHH)"},
      {"Back\\Slash St John's", R"(Back\\Slash St John's)"},
      {"\200x\377", R"(\128x\255)"},
      {"\0\2\3\4\5\6\7\10\13\14\15\17\20\21\22\23\24\25\26\27\30\31\32\33\34\35\36\37"s,
       R"(\NUL\STX\ETX\EOT\ENQ\ACK\a\b\v\f\r\SI\DLE\DC1\DC2\DC3\DC4\NAK\SYN\ETB\CAN\EM\SUB\ESC\FS\GS\RS\US)"},
  };
  for (const auto& [name, escaped] : cases) {
    const std::string message = messages("not connected", river, "Ashby," + name);
    EXPECT_EQ(message.substr(message.find('|')), "|[\"" + escaped + "\"]\n");
  }
}

}  // namespace
}  // namespace tallyshade
