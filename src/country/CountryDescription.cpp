/*
 * Writes the description while the country is still being read, so the text follows the order of
 * the file and a fault in a later part surfaces after the earlier parts have been passed to the
 * output.
 */
#include "country/CountryDescription.h"

namespace tallyshade {

void show(Output& out, const Country& country) {
  const NameTable& names = country.names();
  out << "The country consists of the following villages:\n";
  for (const Name village : country.villages()) {
    out << " - " << names[village] << ", " << votesPX(country, village) << " voting for party PX, "
        << votesPY(country, village) << " voting for party PY.\n";
  }
  out << "The following pairs of villages are connected:\n";
  for (const auto& [first, second] : country.connections()) {
    // Uses only the texts, as a connected name may have no votes to look up.
    out << " - " << names[first] << " and " << names[second] << '\n';
  }
  out << "To be split into " << country.districts() << " districts\n";
}

void country2Screen(const std::string& fileName) {
  const Country country = loadCountry(fileName);
  Output out(Output::ToStandardOutput{});
  show(out, country);
  out.close();
}

}  // namespace tallyshade
