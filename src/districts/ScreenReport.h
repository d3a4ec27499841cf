#pragma once

#include <string>

namespace tallyshade {

/// Prints on standard output the error report of a solution that fails a check, or else the country, the solution
/// and an analysis of the seats of PX and the district populations.
void districts2Screen(const std::string& countryFile, const std::string& solutionFile);

}  // namespace tallyshade
