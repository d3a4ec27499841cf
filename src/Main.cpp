/*
 * Chooses one of two runs by the number of arguments alone and maps the outcome to the exit
 * status. Any other argument count throws the usage text as a fatal error inside the same try
 * block, so it takes the path of every standard exception: one message on standard error and
 * status 1.
 */
#include <cstdio>
#include <exception>
#include <new>
#include <string_view>

#include "country/CountryPicture.h"
#include "districts/DistrictPicture.h"
#include "support/FatalError.h"
#include "support/File.h"

namespace {

constexpr const char* usageText = R"(Tallyshade v1.0

'vilmap' may be called with two or three parameters:
- vilmap <input file> <output file>
  Reads the input file (assumed to be in a correct format) and generates
  a visual representation in dot format as the output file.
- check <input file> <solution file> <output file>
  Checks that the solution is correct with respect to the input file and
  outputs a visualisation of the input and the districts in dot format as
  the output file.

dot files can be manipulated using graphviz (https://graphviz.org)
)";

[[noreturn]] void fail() { throw tallyshade::FatalError(usageText); }

/// Allocates nothing, since the trouble may be that memory has run out.
void reportFatalError(const char* command, const char* message) {
  const std::size_t slash = std::string_view(command).find_last_of("/\\");
  // Keeps what follows the last slash of either kind: "bin/tool" has it at 3, so the name starts
  // at 4, "tool".
  const char* programName = slash == std::string_view::npos ? command : command + slash + 1;
  std::fprintf(stderr, "%s: %s\n", programName, message);
}

}  // namespace

int main(int argc, char** argv) {
  // With argc 0, argv[0] is a null pointer, which string_view cannot take.
  const char* command = argc > 0 ? argv[0] : "";
  try {
    tallyshade::ignoreWriteSignals();
    if (argc == 3) {
      tallyshade::country2DotFile(argv[1], argv[2]);
    } else if (argc == 4) {
      tallyshade::districts2DotFile(argv[1], argv[2], argv[3]);
    } else {
      fail();
    }
    return 0;
  } catch (const std::bad_alloc&) {
    // Must precede the std::exception handler, which would also match bad_alloc.
    reportFatalError(command, "out of memory");
  } catch (const std::exception& error) {
    reportFatalError(command, error.what());
  }
  return 1;
}
