/*
 * Checks that a name from the country's table is absent from a new set until it is inserted, and
 * that inserting it does not admit another name.
 */
#include "districts/NameSet.h"

#include "Counties.h"
#include "Harness.h"
#include "country/Country.h"

namespace tallyshade {
namespace {

TEST(NameSet, TakesNamesThatAreNewerThanItself) {
  const Country country = loadCountry(writeFile("country", fourVillages));
  NameSet set(country.names());
  const Name last = country.villages().back();
  EXPECT_FALSE(set.contains(last));
  EXPECT_TRUE(set.insert(last));
  EXPECT_TRUE(set.contains(last));
  EXPECT_FALSE(set.contains(country.villages().front()));
}

}  // namespace
}  // namespace tallyshade
