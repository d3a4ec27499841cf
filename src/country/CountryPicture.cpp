#include "country/CountryPicture.h"

#include <algorithm>
#include <string_view>

#include "support/File.h"

namespace tallyshade {
namespace {

// NUL is among them because Graphviz drops the rest of a line after it, the closing quote included.
bool needsEscape(char c) { return c == '"' || c == '\\' || c == '\0'; }

void escapedName(Output& out, std::string_view name) {
  // Graphviz takes an identifier that begins with % for one of its own, and draws neither the name nor the votes.
  if (name.starts_with('%')) out << '\\';
  if (std::ranges::none_of(name, needsEscape)) {
    out << name;
    return;
  }
  for (const char c : name) {
    if (needsEscape(c)) out << '\\';
    out << (c == '\0' ? '0' : c);
  }
}

void dotText(Output& out, const Country& country) {
  out << "graph G {\n";
  country.forEachConnection([&](Connection connection) {
    nodeLabel(out, country, connection.first);
    out << "--";
    nodeLabel(out, country, connection.second);
    out << ";\n";
  });
  out << "}\n";
}

}  // namespace

void nodeLabel(Output& out, const Country& country, Name village) {
  out << '"';
  escapedName(out, country.names()[village]);
  out << "\\nPX=" << votesPX(country, village) << "\\nPY=" << votesPY(country, village) << '"';
}

void country2DotFile(const std::string& countryFile, const std::string& outputFile) {
  const Country country = loadCountry(countryFile);
  Output out(File::forWriting(outputFile, country.file()));
  dotText(out, country);
  out.close();
}

}  // namespace tallyshade
