#pragma once

#include <span>

#include "country/NameTable.h"
#include "support/Output.h"

namespace tallyshade {

/// Writes names as a list in printable ASCII, like ["Ashby","O\"Neil","Old\tMill","Caf\233"].
void showVillageList(Output& out, const NameTable& names, std::span<const Name> list);

}  // namespace tallyshade
