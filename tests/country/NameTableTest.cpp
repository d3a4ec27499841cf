/*
 * Checks that a NameTable numbers texts in order of first appearance and keeps a text at its
 * address. Texts go in through a Numbering, whose finish gives their numbers in the order added;
 * the table then gives the text back for a number.
 */
#include "country/NameTable.h"

#include <type_traits>

#include "Harness.h"

namespace tallyshade {
namespace {

static_assert(!std::is_copy_constructible_v<NameTable> && !std::is_copy_assignable_v<NameTable>);

// So many names that the table grows often and some 32-bit hashes collide, of lengths short and long.
TEST(NameTable, GivesEqualTextsAndNoOthersTheSameNumber) {
  constexpr Name count = 300000;
  // For 45 this is five NULs and then "2", so many texts share an ending, yet no two numbers give
  // the same text.
  const auto textFor = [](Name i) { return std::string(i % 20, '\0') + std::to_string(i / 20); };
  NameTable table;
  NameTable::Numbering numbering(table);
  std::vector<Name> expected;
  for (Name i = 0; i < count; ++i) {
    // i is new here, while i / 2 has been added before and must keep its number.
    for (const Name name : {i, i / 2}) {
      numbering.add(textFor(name));
      expected.push_back(name);
    }
  }
  EXPECT_EQ(std::move(numbering).finish(), expected);
  ASSERT_EQ(table.size(), count);
  for (Name i = 0; i < count; ++i) ASSERT_EQ(table[i], textFor(i));
}

TEST(NameTable, LeavesATextWhereItIsWhileItGrows) {
  NameTable table;
  const auto add = [&](const std::string& text) {
    NameTable::Numbering numbering(table);
    numbering.add(text);
    return std::move(numbering).finish().front();
  };
  const Name name = add("Ash");
  const void* const text = table[name].data();
  for (int i = 0; i < 1000; ++i) add(std::to_string(i));
  EXPECT_EQ(table[name].data(), text);
}

}  // namespace
}  // namespace tallyshade
