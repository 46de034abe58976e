#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/item.h"

namespace temset {

struct CatalogueAssignment {
  std::string_view field, value;
};

// Reads the catalogue's tab-separated rows: the 16 constructor columns, then `field=value` assignments,
// which `add` also gets as written. Throws std::invalid_argument naming the line on a malformed row.
void ForEachCatalogueRow(std::string_view table,
                         const std::function<void(Item&&, const std::vector<CatalogueAssignment>&)>& add);

}  // namespace temset
