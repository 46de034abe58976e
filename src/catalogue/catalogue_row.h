#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/item.h"

namespace temset {

struct CatalogueAssignment {
  std::string_view field, value;
};

// What a row says beside the item it builds.
struct CatalogueRowNotes {
  std::vector<CatalogueAssignment> assignments;  // the item's field assignments, as written
  // The row's `stand-in` mark: a name in the game's style where no real item of the row's kind, level and
  // class group is known, so the game may name it differently.
  bool standIn = false;
};

// The mark that makes a row a stand-in, written where the assignments go.
inline constexpr std::string_view kStandInMark = "stand-in";

// Reads the catalogue's tab-separated rows: the 16 constructor columns, then `field=value` assignments and
// at most one stand-in mark. Throws std::invalid_argument naming the line on a malformed row.
void ForEachCatalogueRow(std::string_view table, const std::function<void(Item&&, const CatalogueRowNotes&)>& add);

}  // namespace temset
