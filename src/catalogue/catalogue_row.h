#pragma once

#include <functional>
#include <string_view>

#include "model/item.h"

namespace temset {

// Reads the catalogue's tab-separated rows: the 16 constructor columns, then `field=value` assignments.
// Throws std::invalid_argument naming the line on a malformed row.
void ForEachCatalogueRow(std::string_view table, const std::function<void(Item&&)>& add);

}  // namespace temset
