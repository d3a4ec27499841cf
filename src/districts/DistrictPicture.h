#pragma once

#include <string>

namespace tallyshade {

/// The three-argument run. A solution that fails a check gets the error report on standard output, and `outputFile`
/// is not touched; one that passes is written there as a DOT graph with a labelled cluster for each district.
void districts2DotFile(const std::string& countryFile, const std::string& solutionFile, const std::string& outputFile);

}  // namespace tallyshade
