#pragma once

#include <functional>

#include "support/Output.h"

namespace tallyshade {

/// How a check hands on a finding as soon as it is made: each call begins a message, and gives the output that
/// takes its text and its line end.
using NextMessage = std::function<Output&()>;

}  // namespace tallyshade
