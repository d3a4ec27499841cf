#pragma once

#include <string>

#include "country/Country.h"
#include "support/Output.h"

namespace tallyshade {

/// Writes the quoted DOT text that both identifies and labels a village: its name above its votes. No name can end
/// the quotation early.
void nodeLabel(Output& out, const Country& country, Name village);

/// The two-argument run: writes the country's connections to `outputFile` as a DOT graph.
void country2DotFile(const std::string& countryFile, const std::string& outputFile);

}  // namespace tallyshade
