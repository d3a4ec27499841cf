/*
 * Calls nextLine until it yields nothing and compares the collected lines, first for exact
 * splitting, then for a pipe that delivers its text in pieces.
 */
#include "support/InputFile.h"

#include <cstdio>
#include <vector>

#include "Harness.h"
#include "support/FatalError.h"

namespace tallyshade {
namespace {

using Lines = std::vector<std::string>;

Lines linesOf(const std::string& name) {
  InputFile file(name);
  Lines lines;
  while (const auto line = file.nextLine()) lines.emplace_back(*line);
  return lines;
}

TEST(InputFile, SplitsAtLineFeeds) {
  // Puts the carriage return at character 65536 and its line feed right after, so that the pair
  // straddles a 64 KiB boundary.
  const std::string chunkLessOne(64 * 1024 - 1, 'x');
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"", {}},
      {"\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\nb\rc\r\r\nd\r", {"a", "b\rc\r", "d\r"}},
      {chunkLessOne + "\r\n" + repeat(chunkLessOne, 3), {chunkLessOne, repeat(chunkLessOne, 3)}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(linesOf(writeFile("file", text)), lines);
}

TEST(InputFile, ContinuesShortAndInterruptedReads) {
  const Outcome outcome = runChild([] {
    // The pauses split a word, and part a carriage return from its line feed, so neither may be
    // taken as finished after one read.
    FILE* slowWriter = popen(R"(printf 'fir'; sleep 0.1; printf 'st\r'; sleep 0.1; printf '\nsecond')", "r");
    if (slowWriter == nullptr) throw FatalError("no shell");
    interruptOften();
    Output out(Output::ToStandardOutput{});
    for (const std::string& line : linesOf("/dev/fd/" + std::to_string(fileno(slowWriter)))) out << line << '|';
    // Without this call, text shorter than one block would be lost.
    out.close();
  });
  EXPECT_EQ(outcome, (Outcome{0, "first|second|", ""}));
}

}  // namespace
}  // namespace tallyshade
