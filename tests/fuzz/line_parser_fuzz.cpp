// An option line's text: what the parser makes of it is shown as a text that reads back to the same line.
#include <string>

#include "fuzz_support.h"
#include "model/potential.h"

using namespace temset;

namespace {

// MaxHP and MaxMP lines are shown under their member names but read from the Korean key.
std::string AsRead(const Potential& line, std::string shown) {
  const auto swap = [&](std::string_view from, std::string_view to) {
    if (shown.rfind(from, 0) == 0) shown.replace(0, from.size(), to);
  };
  if (line.potentialOption == PotentialOption::MaxHP) swap("MaxHP ", "최대 HP ");
  if (line.potentialOption == PotentialOption::MaxMP) swap("MaxMP ", "최대 MP ");
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  const Potential line(fuzz::Text(data, size));
  const std::string shown = line.ToString();
  // An empty line shows as nothing, and nothing is no line text.
  if (line.potentialOption == PotentialOption::None) {
    fuzz::Check(shown.empty(), "an empty line shows text");
    return 0;
  }
  const Potential back(AsRead(line, shown));
  fuzz::Check(back == line, "a line does not read back from its own text");
  return 0;
}
