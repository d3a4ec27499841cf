/*
 * Checks what reaches a file, pipe or terminal through Output. Without a call to close, only whole
 * blocks of 512 characters survive, so the failure tests leave it out and the bulk test makes it.
 */
#include "support/Output.h"

#include <concepts>
#include <utility>
#include <vector>

#include "Harness.h"
#include "support/FatalError.h"

namespace tallyshade {
namespace {

using Write = decltype([](auto value) -> decltype(void(std::declval<Output&>() << value)) {});
// Streaming a floating value must not compile, or it could silently turn into an integer.
static_assert(std::invocable<Write, int> && !std::invocable<Write, double> && !std::invocable<Write, float>);

TEST(Output, KeepsWholeBlocksAfterAFatalError) {
  const std::string text = repeat("line\n", 40000);
  const std::vector<std::pair<std::size_t, std::size_t>> cases = {{511, 0},       {512, 512},     {1023, 512},
                                                                  {65535, 65024}, {65536, 65536}, {200000, 199680}};
  for (const auto& [produced, kept] : cases) {
    {
      Output neverClosed(File::forWriting("file", {}));
      // A first piece of 7 characters sets the second off the block boundaries, yet blocks count
      // from the start of the file: 1023 characters keep 512.
      neverClosed << text.substr(0, 7) << text.substr(7, produced - 7);
    }
    const std::string file = readFile("file");
    // Not EXPECT_EQ, whose diff of so many lines takes gigabytes.
    EXPECT_TRUE(file == text.substr(0, kept)) << file.size() << " characters kept of " << produced;
  }
}

TEST(Output, OnATerminalKeepsLinesAndCountsBlocksFromTheLastOne) {
  const std::string text = "first\n" + std::string(600, 'x');
  const auto failing = [&] {
    Output out(Output::ToStandardOutput{});
    out << text;
    throw FatalError("stop");
  };
  // The line feed sends out 6 characters and restarts the count, so 512 of the 600 that follow are
  // kept. A pipe ignores lines and keeps 512 in all.
  EXPECT_EQ(runChild(failing, Screen::Terminal), (Outcome{1, text.substr(0, 6 + 512), "stop"}));
  EXPECT_EQ(runChild(failing, Screen::Pipe), (Outcome{1, text.substr(0, 512), "stop"}));
}

TEST(Output, ContinuesShortAndInterruptedWrites) {
  // Yields about 3.9 million characters, more than a pipe holds at once. Being constexpr, it can
  // be read in the lambda without a capture.
  constexpr int count = 500000;
  const Outcome outcome = runChild([] {
    interruptOften();
    Output out(Output::ToStandardOutput{});
    for (int i = 0; i < count; ++i) out << -i << ' ';
    out.close();
  });
  std::string expected;
  for (int i = 0; i < count; ++i) expected += std::to_string(-i) + ' ';
  EXPECT_EQ(outcome.err, "");
  EXPECT_TRUE(outcome.out == expected);
}

}  // namespace
}  // namespace tallyshade
