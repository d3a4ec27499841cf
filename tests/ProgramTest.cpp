/*
 * Runs the built vilmap through a shell and checks its exit status, output and error text. The
 * tests start from the valid country and plan of the fixture, then vary the arguments, the kind of
 * file behind them or the limits on the process. Several also check what a refused or failed run
 * leaves on disk: no new output, and an unchanged country file.
 */
#include <filesystem>

#include "Counties.h"
#include "Harness.h"

namespace tallyshade {
namespace {

class Program : public testing::Test {
  void SetUp() override {
    writeFile("country", fourVillages);
    writeFile("plan", twoDistricts);
  }
};

TEST_F(Program, AnswersAWrongNumberOfArgumentsWithItsUsage) {
  const Outcome usage = fatal(R"(Tallyshade v1.0

'vilmap' may be called with two or three parameters:
- vilmap <input file> <output file>
  Reads the input file (assumed to be in a correct format) and generates
  a visual representation in dot format as the output file.
- check <input file> <solution file> <output file>
  Checks that the solution is correct with respect to the input file and
  outputs a visualisation of the input and the districts in dot format as
  the output file.

dot files can be manipulated using graphviz (https://graphviz.org)
)");
  for (const char* command : {"vilmap", "vilmap country", "vilmap country plan out more"})
    EXPECT_EQ(run(command), usage);
  EXPECT_FALSE(std::filesystem::exists("out"));
}

TEST_F(Program, GoesByTheLastComponentOfItsCommand) {
  // The backslash is part of the link's own name, yet the message must begin with map.exe, so a
  // backslash divides components as a slash does.
  std::filesystem::create_symlink(VILMAP, "bin\\map.exe");
  EXPECT_EQ(run("'./bin\\map.exe' none out").err, "map.exe: File 'none' not found\n");
}

TEST_F(Program, NamesTheFileThatFails) {
  // /proc/self/mem opens but fails when read at address 0, and /dev/full opens but refuses what is
  // written, so these rows reach faults that come after the opening. An empty plan sends an error
  // report to standard output.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"-h out", "File '-h' not found"},
      {"'' ''", "File '' not found"},
      {". out", "File '.' not found"},
      {"none neither out", "File 'none' not found"},
      {"/dev/null . out", "File '.' not found"},
      {"country nowhere/plan.dot", "nowhere/plan.dot: openFile: does not exist (No such file or directory)"},
      {"country plan .", ".: openFile: inappropriate type (Is a directory)"},
      {"/proc/self/mem /dev/null", "/proc/self/mem: read: failed (Input/output error)"},
      {"country /proc/self/mem out", "/proc/self/mem: read: failed (Input/output error)"},
      {"country /dev/full", "/dev/full: write: resource exhausted (No space left on device)"},
      {"country plan /dev/full", "/dev/full: write: resource exhausted (No space left on device)"},
      {"country /dev/null out >/dev/full", "standard output: write: resource exhausted (No space left on device)"},
  };
  for (const auto& [arguments, message] : cases) EXPECT_EQ(run("vilmap " + arguments), fatal(message)) << arguments;
  EXPECT_FALSE(std::filesystem::exists("out"));
}

TEST_F(Program, IsNotKilledByAWriteThatFails) {
  // Each of the 50000 added connections prints as 56 bytes, 2.8 MB in total, far beyond the file
  // limit and a pipe's usual buffer.
  writeFile("large", replaced(fourVillages, "-----\n2", repeat("Westhill,Westhill\n", 50000) + "-\n2"));
  // Passing the limit raises SIGXFSZ, and a pipe without a reader raises SIGPIPE; either would by
  // default end the process before it could report.
  EXPECT_EQ(run("ulimit -f 1; vilmap large out"), fatal("out: write: failed (File too large)"));
  EXPECT_EQ(run("vilmap large /dev/stdout | true").err, fatal("/dev/stdout: write: failed (Broken pipe)").err);
}

TEST_F(Program, NeverOverwritesTheCountryFile) {
  // Neither link has the country's name, so comparing names would not reveal that the output is
  // the input.
  ASSERT_EQ(run("ln country hard && ln -s country soft"), silentSuccess);
  for (const std::string& text : {fourVillages, replaced(fourVillages, "\n2\n", "\n2")}) {
    writeFile("country", text);
    for (const std::string output : {"country", "hard", "soft"}) {
      const Outcome refused = fatal(output + ": openFile: permission denied (Permission denied)");
      EXPECT_EQ(run("vilmap country " + output), refused);
      EXPECT_EQ(run("vilmap country plan " + output), refused);
    }
    EXPECT_EQ(run("vilmap country /dev/null country").status, 0) << "the error report comes before the refusal";
    EXPECT_EQ(readFile("country"), text);
  }
}

TEST_F(Program, WorksOnPipesAndDevicesAndStopsReadingAtTheDistrictLine) {
  ASSERT_EQ(run("vilmap country map && vilmap country plan districts"), silentSuccess);
  // Zeros without end follow the country text, so a program that waited for the end of its input
  // would never finish.
  const std::string endless = "cat country /dev/zero 2>/dev/null | ";
  EXPECT_EQ(run(endless + "vilmap /dev/stdin /dev/stdout"), (Outcome{0, readFile("map"), ""}));
  EXPECT_EQ(run(endless + "vilmap /dev/stdin plan /dev/stdout", Screen::Terminal),
            (Outcome{0, readFile("districts"), ""}));
  EXPECT_EQ(run("vilmap /dev/null /dev/null"), fatal(noFirstLine)) << "a device may be both input and output";
}

TEST_F(Program, ReportsRunningOutOfMemory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer cannot start under a memory limit";
#endif
  // /dev/zero holds no line end, so the first line grows until the limit of 100000 KiB is met.
  EXPECT_EQ(run("ulimit -v 100000; vilmap /dev/zero out"), fatal("out of memory"));
}

}  // namespace
}  // namespace tallyshade
