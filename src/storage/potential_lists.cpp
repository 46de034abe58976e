/*
 * Finds the potential options an item can roll by turning side, grade, item type and level into a
 * resource path, then cutting one slot's block out of that text. An empty path means no such list
 * exists and stops the lookup before any resource is read. Texts pass through one cache shared by
 * the existence check and the list getters, so a check also loads the text for a later read.
 */
#include "storage/potential_lists.h"

#include <array>

#include "model/enum_names.h"
#include "platform/log.h"

namespace temset {
namespace {

struct BandStep {
  int upTo;
  std::string_view band;
};
// Inclusive upper bounds in ascending order, since the first match wins: level 110 gives "110",
// 111 to 200 give "120", and 201 falls through to the top band.
constexpr std::array<BandStep, 12> kBands{{
    {10, "10"}, {20, "20"}, {30, "30"}, {40, "40"}, {50, "50"}, {60, "60"},
    {70, "70"}, {80, "80"}, {90, "90"}, {100, "100"}, {110, "110"}, {200, "120"},
}};
constexpr std::string_view kTopBand = "250";

// The grade letters of the list folders, by OptionGrade value; None has no lists.
constexpr std::array<std::string_view, 5> kGradeLetters{"", "R", "E", "U", "L"};

}  // namespace

std::string_view PotentialListBand(int level) {
  for (const BandStep& step : kBands)
    if (level <= step.upTo) return step.band;
  return kTopBand;
}

std::string_view PotentialKindFolder(ItemType type) {
  switch (type) {
    case ItemType::NULL_:
      return {};
    case ItemType::Blade:
    case ItemType::Lapis:
      return "Weapon";
    case ItemType::Shield:
      return "SubWeapon";
    default:
      return ItemTypeName(type);
  }
}

std::string PotentialListPath(PotentialSide side, OptionGrade grade, ItemType type, int level) {
  const auto g = static_cast<std::size_t>(grade);
  const std::string_view folder = PotentialKindFolder(type);
  // The size check must precede the indexing; it also rejects grade values outside the table.
  if (g >= kGradeLetters.size() || kGradeLetters[g].empty() || folder.empty()) return {};
  std::string path(side == PotentialSide::Up ? "UpCube/" : "DownCube/");
  path += folder;
  path += '/';
  path += kGradeLetters[g];
  path += '/';
  // For example, side Up, grade value 1, a Blade and level 150 give "UpCube/Weapon/R/120".
  path += PotentialListBand(level);
  return path;
}

// Slots count from 0 and a blank line ends a block: in "a\tx\nb\n\nc", slot 0 yields a and b, slot
// 1 yields c, and slot 2 yields nothing.
std::vector<std::string> ReadPotentialBlock(std::string_view text, int slot) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    // Lists saved on another system may end their lines with a carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (slot > 0) {
      if (line.empty()) --slot;
      continue;
    }
    if (line.empty()) break;
    // Keeps only the text before the first tab, or the whole line when it has none.
    lines.emplace_back(line.substr(0, line.find('\t')));
  }
  return lines;
}

std::vector<std::string> PotentialLists::GetUpPotentialList(OptionGrade _grade, ItemType _type, int _level,
                                                            int slot) const {
  return GetPotentialList(PotentialSide::Up, _grade, _type, _level, slot);
}

std::vector<std::string> PotentialLists::GetDownPotentialList(OptionGrade _grade, ItemType _type, int _level,
                                                              int slot) const {
  return GetPotentialList(PotentialSide::Down, _grade, _type, _level, slot);
}

bool PotentialLists::Has(PotentialSide side, OptionGrade grade, ItemType type, int level) const {
  const std::string path = PotentialListPath(side, grade, type, level);
  return !path.empty() && Text(path).has_value();
}

std::vector<std::string> PotentialLists::GetPotentialList(PotentialSide side, OptionGrade grade, ItemType type,
                                                          int level, int slot) const {
  const std::string path = PotentialListPath(side, grade, type, level);
  if (path.empty()) return {};
  const std::optional<std::string>& text = Text(path);
  return text ? ReadPotentialBlock(*text, slot) : std::vector<std::string>{};
}

// A failed read is cached as well, so a missing list is looked up and logged once per path.
const std::optional<std::string>& PotentialLists::Text(const std::string& path) const {
  if (const auto known = texts_.find(path); known != texts_.end()) return known->second;
  std::optional<std::string>& text = texts_[path];
  text = resources_.ReadText(path);
  if (!text) log::Error("잠재옵션 목록이 없습니다: " + path);
  return text;
}

}  // namespace temset
