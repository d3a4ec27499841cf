#pragma once

#include "country/Country.h"
#include "districts/Message.h"
#include "districts/Solution.h"

namespace tallyshade {

/// Gives a message for each district with a name that its first name cannot reach through connections between names
/// of that district. Whether the names are villages does not matter here, and a district without names passes.
void checkConnectivity(const Country& country, const Solution& solution, const NextMessage& message);

}  // namespace tallyshade
