#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/item.h"

namespace temset::testing {

// A fresh copy of the catalogue item with that name; a name the catalogue lacks fails the test loudly.
inline Item CatalogueItem(const std::vector<Item>& list, std::string_view name) {
  for (const Item& item : list)
    if (item.name == name) return item.DeepCopy();
  throw std::runtime_error("not in the catalogue: " + std::string(name));
}

}  // namespace temset::testing
