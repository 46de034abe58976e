#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/enums.h"
#include "platform/resources.h"

namespace temset {

enum class PotentialSide { Up, Down };

// The list band of an item's required level: "10" up to level 10, then by tens to "110", "120" for 111
// to 200, "250" above.
std::string_view PotentialListBand(int level);
// The kind folder of the lists: the kind's member name, the weapon kinds Blade and Lapis under "Weapon"
// and the shield under "SubWeapon". Empty for the empty slot.
std::string_view PotentialKindFolder(ItemType type);
// "UpCube/<kind>/<grade letter>/<band>" (or "DownCube/…"); empty for a grade without lists.
std::string PotentialListPath(PotentialSide side, OptionGrade grade, ItemType type, int level);
// Block `slot` of a list text: the lines between the slot-th and the next empty line, each cut at its
// first tab. Two empty lines in a row are two separators.
std::vector<std::string> ReadPotentialBlock(std::string_view text, int slot);

// The shipped potential-line lists. Each resource is read once per program (a missing one is logged
// once, by its path); the lists do not change while the program runs.
class PotentialLists {
 public:
  explicit PotentialLists(const Resources& resources) : resources_(resources) {}
  PotentialLists(const PotentialLists&) = delete;
  PotentialLists& operator=(const PotentialLists&) = delete;

  // The lines of block `slot` (0 the first line, 1 the second and third); empty for a grade outside
  // Rare to Legendary or a list that is not shipped.
  std::vector<std::string> GetUpPotentialList(OptionGrade _grade, ItemType _type, int _level, int slot) const;
  std::vector<std::string> GetDownPotentialList(OptionGrade _grade, ItemType _type, int _level, int slot) const;
  // Whether the list of that grade, kind and level is shipped (false for a grade without lists).
  bool Has(PotentialSide side, OptionGrade grade, ItemType type, int level) const;

 private:
  std::vector<std::string> GetPotentialList(PotentialSide side, OptionGrade grade, ItemType type, int level,
                                            int slot) const;
  const std::optional<std::string>& Text(const std::string& path) const;

  const Resources& resources_;
  mutable std::unordered_map<std::string, std::optional<std::string>> texts_;
};

}  // namespace temset
