#include "country/NameTable.h"

#include "Harness.h"

namespace tallyshade {
namespace {

// So many names that the table grows often and some 32-bit hashes collide, of lengths short and long.
TEST(NameTable, GivesEqualTextsAndNoOthersTheSameNumber) {
  constexpr Name count = 300000;
  const auto textFor = [](Name i) { return std::string(i % 20, '\0') + std::to_string(i / 20); };
  NameTable table;
  NameTable::Numbering numbering(table);
  std::vector<Name> expected;
  for (Name i = 0; i < count; ++i) {
    for (const Name name : {i, i / 2}) {
      numbering.add(textFor(name));
      expected.push_back(name);
    }
  }
  EXPECT_EQ(std::move(numbering).finish(), expected);
  ASSERT_EQ(table.size(), count);
  for (Name i = 0; i < count; ++i) ASSERT_EQ(table[i], textFor(i));
}

}  // namespace
}  // namespace tallyshade
