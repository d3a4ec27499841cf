#pragma once

#include <string>

namespace tallyshade {

inline const std::string fourVillages = R"(Example county, four villages
Northfield:420,380
Eastbrook:150,260
Southmere:300,300
Westhill:275,190
-----
Northfield,Eastbrook
Eastbrook,Southmere
Southmere,Westhill
Westhill,Northfield
-----
2
)";

inline const std::string twoDistricts = "Northfield,Eastbrook\nSouthmere,Westhill\n";

/// `text` with the first `from` in it changed to `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace tallyshade
