// A potential-line list as shipped or edited: the path of a list for any grade, kind and level (grades
// outside the table read from files), a block of it, and each of its lines read as an option line.
// The input: side, grade, kind and block bytes, a level of four bytes (little-endian), then the list's text.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "model/potential.h"
#include "storage/potential_lists.h"

using namespace temset;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  if (size < 8) return 0;
  const PotentialSide side = data[0] % 2 == 0 ? PotentialSide::Up : PotentialSide::Down;
  const auto grade = static_cast<OptionGrade>(data[1]);
  const auto type = static_cast<ItemType>(static_cast<std::int8_t>(data[2]));
  const int slot = data[3] % 4;
  std::int32_t level = 0;
  std::memcpy(&level, data + 4, 4);
  const std::string path = PotentialListPath(side, grade, type, level);
  fuzz::Check(path.empty() || path.rfind(side == PotentialSide::Up ? "UpCube/" : "DownCube/", 0) == 0,
              "a list path outside the list folders");
  for (const std::string& line : ReadPotentialBlock(fuzz::Text(data + 8, size - 8), slot)) {
    fuzz::Check(line.find('\n') == std::string::npos && line.find('\t') == std::string::npos,
                "a block line holds a line break or a tab");
    (void)Potential(line).ToString();
  }
  return 0;
}
