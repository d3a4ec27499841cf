#pragma once

#include <string>

#include "country/Country.h"
#include "support/Output.h"

namespace tallyshade {

/// Describes the country in plain text: its villages, its connections and the number of districts to form.
void show(Output& out, const Country& country);

/// Prints the description of a country file on standard output.
void country2Screen(const std::string& fileName);

}  // namespace tallyshade
