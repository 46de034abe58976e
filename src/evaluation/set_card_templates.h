#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/potential.h"
#include "platform/resources.h"

namespace temset {

// The bonus of one tier of a set, as option lines.
struct Potential_2Array {
  std::vector<Potential> potentials;
};

// What a set card starts from: its title, its pieces and its tiers. One entry per piece in itemNames,
// itemTypes and choose1Array; one entry per tier, rising, in setCounts, optionTexts and potentials_2Array.
struct SetCardTemplate {
  std::string setName;
  std::vector<std::string> itemNames;
  std::vector<ItemType> itemTypes;
  std::vector<bool> choose1Array;  // any item of the set of that kind counts as the piece
  std::vector<int> setCounts;
  std::vector<std::string> optionTexts;
  std::vector<Potential_2Array> potentials_2Array;

  bool empty() const { return itemNames.empty(); }
};

// Indexed by the SetName number; entry 0 stays empty.
using SetOptionPrefabs = std::array<SetCardTemplate, kSetNameLast + 1>;

inline constexpr std::string_view kSetCardsPath = "SetOption/set_cards.tsv";

// Reads the card file's text. On malformed data gives nothing and `error` names the line and the fault;
// every set 1..29 must have its card.
std::optional<SetOptionPrefabs> ParseSetCardTemplates(std::string_view text, std::string& error);

// The cards shipped with the app. A missing or malformed file is written to the error log and gives no cards,
// so the set-effect screen stays empty rather than the app stopping.
SetOptionPrefabs LoadSetCardTemplates(const Resources& resources);

}  // namespace temset
