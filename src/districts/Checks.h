#pragma once

#include "country/Country.h"
#include "districts/Message.h"
#include "districts/Solution.h"

namespace tallyshade {

/// Runs every check, in a fixed order. Each examines the country only when its turn comes, so a fault in the country
/// file ends the run after the messages of the checks before it. No check reads the votes.
void checkSolution(const Country& country, const Solution& solution, const NextMessage& message);

/// Prints the messages of `checkSolution` on standard output, under a heading, and says whether there were any. A
/// solution that passes prints nothing.
bool errorReport(const Country& country, const Solution& solution);

}  // namespace tallyshade
