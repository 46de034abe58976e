/*
 * Completes equipped and inventory items in place; only empty optionals are filled, so values
 * already set survive and a second run changes nothing.
 */
#include "storage/item_setting_data.h"

namespace temset {
namespace {

void Complete(Item& item) {
  for (auto& line : item.upPotential)
    if (!line) line.emplace();
  for (auto& line : item.downPotential)
    if (!line) line.emplace();
  if (!item.soulOption) item.soulOption.emplace();
}

}  // namespace

void CompleteForSave(ItemSettingData& data) {
  for (auto& item : data.items) Complete(item);
  for (auto& item : data.Inventory) Complete(item);
}

}  // namespace temset
